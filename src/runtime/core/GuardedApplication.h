#pragma once
// The program's QApplication: event delivery runs through the uncaught-error guard,
// so an exception thrown by a handler is reported instead of ending the program.

#include <QApplication>

namespace rt {

class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace rt
