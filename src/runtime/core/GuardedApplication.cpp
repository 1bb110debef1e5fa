/*
 * Passes events through guardCall on their way to QApplication's own delivery.
 */
#include "GuardedApplication.h"

#include "ErrorGuard.h"

namespace rt {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays false, meaning not handled, when the handler throws.
    bool result = false;
    guardCall("event delivery", [&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace rt
