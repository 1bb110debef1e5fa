/*
 * Watches the whole application's events and turns window key presses and state changes into
 * dispatched events. A press goes through eventFilter() to deliverKey(), whose result decides
 * whether Qt still delivers it.
 */
#include "NativeApplication.h"

#include "runtime/core/ErrorGuard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace rt {

NativeApplication::NativeApplication(QObject* parent) : QObject(parent)
{
    // Without an application object nothing is hooked up, yet deliverKey() can still be called
    // directly.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        if (auto* gui = qobject_cast<QGuiApplication*>(app))
            connect(gui, &QGuiApplication::applicationStateChanged, this,
                    &NativeApplication::applicationStateChanged);
    }
}

NativeApplication::~NativeApplication() = default;

bool NativeApplication::deliverKey(quint32 keyCode)
{
    KeyboardEvent e(KEY_DOWN, keyCode);
    guardCall("device key", [&] { dispatchEvent(e); });
    return e.isDefaultPrevented();
}

void NativeApplication::exit(int code)
{
    QCoreApplication::exit(code);
}

bool NativeApplication::eventFilter(QObject* watched, QEvent* event)
{
    // A key passes the filter once per receiver on its way; take it where it enters, at the window.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        quint32 code = 0;
        if (key->key() == Qt::Key_Escape)
            code = BACK;
        else if (key->key() == Qt::Key_F1)
            code = MENU;
        // A held key is delivered once; its repeats, like an unhandled press, go on to the window
        // as ordinary input.
        if (code && !key->isAutoRepeat())
            return deliverKey(code);
    }
    return QObject::eventFilter(watched, event);
}

void NativeApplication::applicationStateChanged(Qt::ApplicationState state)
{
    // Inactive, hidden and suspended all count as not active, so moving between them dispatches
    // nothing. m_active starts true, so the first event can only be a deactivation.
    const bool active = state == Qt::ApplicationActive;
    if (active == m_active)
        return;
    m_active = active;
    guardCall("application state", [&] { dispatchEvent(active ? ACTIVATE : DEACTIVATE); });
}

} // namespace rt
