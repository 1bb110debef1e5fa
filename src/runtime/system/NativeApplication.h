#pragma once
// The running application as the system sees it: device keys, exit, keeping the
// screen awake, and activation. On a desktop the device keys come from the
// keyboard: Escape is BACK and F1 is MENU. Each device key is dispatched as a
// cancelable "keyDown" KeyboardEvent; a listener that handles it calls
// preventDefault(), and the key press is then consumed. "deactivate" and
// "activate" follow the window system's application state. One instance per
// program, made by the program (tests make their own). Main thread only.

#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <QObject>

namespace rt {

class KeyboardEvent : public Event
{
public:
    KeyboardEvent(const QString& type, quint32 keyCode) : Event(type, {}, true, true), keyCode(keyCode) {}
    quint32 keyCode;
    void preventDefault() { m_prevented = true; }
    bool isDefaultPrevented() const { return m_prevented; }

private:
    bool m_prevented = false;
};

class NativeApplication : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString ACTIVATE = QStringLiteral("activate");
    // Device key codes as the mobile platform numbers them.
    static constexpr quint32 BACK = 0x01000016;
    static constexpr quint32 MENU = 0x01000012;

    enum class IdleMode { Normal, KeepAwake };

    explicit NativeApplication(QObject* parent = nullptr);
    ~NativeApplication() override;

    // Dispatches a device key; true when a listener handled it.
    bool deliverKey(quint32 keyCode);

    // Quits the event loop with code.
    void exit(int code = 0);
    IdleMode systemIdleMode() const { return m_idleMode; }
    // On a desktop there is no portable screen-lock control; the mode is kept for the program to read.
    void setSystemIdleMode(IdleMode mode) { m_idleMode = mode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applicationStateChanged(Qt::ApplicationState state);

    IdleMode m_idleMode = IdleMode::Normal;
    bool m_active = true;
};

} // namespace rt
