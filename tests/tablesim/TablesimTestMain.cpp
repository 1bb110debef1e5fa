// Runs the simulator's tests inside a Qt event loop (sockets and timers need one).

#include <QCoreApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The simulator logs every connection; keep test output to failures.
    QLoggingCategory::setFilterRules(QStringLiteral("tablesim.*=false"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
