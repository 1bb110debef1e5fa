#pragma once
// Drives a running application from outside, as a user would: serves the
// driver's JSON lines (DriverProtocol) on 127.0.0.1 only, and carries each
// request out on the stage. Taps and swipes are mouse events on the window's
// viewport, so they go through the scene's own hit testing and a modal overlay
// blocks them as it blocks a finger; keys go to the window, where the device-key
// mapping (Escape = BACK, F1 = MENU) and the keyboard focus take them.
// Main thread only.

#include "DriverProtocol.h"

#include <QEvent>
#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <functional>

class QGraphicsObject;
class QTcpServer;
class QTcpSocket;
class SoundRecorder;

namespace rt {
class Stage;
class View;
} // namespace rt

class AppDriver : public QObject
{
    Q_OBJECT
public:
    // What the driver needs of the application.
    struct Target
    {
        rt::Stage* stage = nullptr;
        std::function<rt::View*()> activeView;
        std::function<bool()> inTransition;
        std::function<bool()> menuOpen;
        std::function<void()> quit;
    };

    AppDriver(Target target, SoundRecorder* sounds, QObject* parent = nullptr);
    ~AppDriver() override;

    // Listens on 127.0.0.1:port (0: any free port).
    bool listen(quint16 port, QString* error);
    quint16 port() const;

    // One request line to its answer line.
    QByteArray handleLine(const QByteArray& line);
    QJsonObject execute(const DriverCommand& command);

    QJsonObject state() const;

private:
    void onConnection();
    void onReadyRead(QTcpSocket* socket);

    QJsonObject tap(const DriverCommand& command);
    QJsonObject swipe(const DriverCommand& command);
    QJsonObject key(const DriverCommand& command);
    QJsonObject type(const DriverCommand& command);
    QJsonObject png(const DriverCommand& command);

    // The named target of a request, or an error answer in *error.
    QGraphicsObject* resolve(const DriverCommand& command, QJsonObject* error) const;
    // Where a tap on item lands: the middle of its part on the stage.
    std::optional<QPointF> tapPoint(const QGraphicsObject& item, QJsonObject* error) const;
    // Makes the window the active one, as a real press would, waiting a short while for the
    // windowing system to do it.
    void activateWindow();
    void mouse(QEvent::Type type, QPointF scenePos, Qt::MouseButtons buttons);
    void sendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
    // The path of names down to the topmost item at a scene point (its class when unnamed).
    QJsonValue hitAt(QPointF scenePos) const;

    Target m_target;
    SoundRecorder* m_sounds;
    QTcpServer* m_server;
    QHash<QTcpSocket*, DriverLineBuffer> m_buffers;
};
