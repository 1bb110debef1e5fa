#pragma once
// The base of the hall and room connections: one GameSocket kept for good,
// connecting, login, heartbeat and silence limit, reconnect, and the connection
// events (SocketEvent) dispatched from this object. Main thread only; every delay
// runs on the installed rt::Clock.

#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"

#include <QObject>
#include <QStringList>

#include <limits>

class GameSocket;

namespace rt {
class ByteArray;
class Event;
class Timer;
} // namespace rt

class BaseSocketTool : public QObject, public rt::EventDispatcher
{
    Q_OBJECT
public:
    // Message keys of the refusal codes -1..-6 (code c names LOGINRET_INFO[-1 - c]).
    static inline const QStringList LOGINRET_INFO = {QStringLiteral("msg5"), QStringLiteral("msg6"),
                                                     QStringLiteral("msg7"), QStringLiteral("msg8"),
                                                     QStringLiteral("msg9"), QStringLiteral("msg10")};
    static inline const QString TEXT_CLOSED = QStringLiteral("服务器连接已经断开");
    static inline const QString TEXT_IO_FAILED = QStringLiteral("服务器连接失败");
    static inline const QString TEXT_SECURITY_FAILED = QStringLiteral("服务器连接安全性失败");

    static constexpr qint64 kHeartbeatMs = 5000;
    static constexpr qint64 kSilenceLimitMs = 30000;
    static constexpr qint64 kReconnectDelayMs = 1000;
    // A connect that never completes, or a login reply that never comes.
    static constexpr qint64 kLoginReplyTimeoutMs = 30000;
    static constexpr int kHeartbeatCommand = 9999;

    explicit BaseSocketTool(QObject* parent = nullptr);
    ~BaseSocketTool() override;

    bool reconnetAble = true;
    double cuttentReconnetTimes = 0;
    double totalReconnetTimes = 3;
    QString ip;
    double port = std::numeric_limits<double>::quiet_NaN();
    // True until connect, and again once the connection is ended for good.
    bool manualClose = true;

    virtual void connect(const QString& ip, double port);
    virtual void login(const QString& userName, const QString& password);
    // Writes the packet and flushes; on a closed socket the packet is dropped with a warning.
    virtual void sendData(const rt::ByteArray& packet);
    // Ends the connection for good: no reconnect (a scheduled one is cancelled),
    // heartbeat stopped, socket closed. Dispatches nothing.
    virtual void disconnectAndExit();
    // The server sent something that cannot be decoded (an impossible count or
    // length): logs it, ends the connection and reports a connection error.
    virtual void protocolError(const QString& reason);
    // Ends the connection for good, then tells the screens with "CONNECT_ERROR":
    // for ends that the game screen did not ask for.
    void endWithConnectError();

    // Test seam: connect() without a network. The socket is put in test mode and
    // reports its connect at once; feed it with GameSocket::feedForTesting.
    void connectForTesting();

    // The connection's socket; null until the first connect.
    GameSocket* socket() const { return _socket; }
    // Counts the ends for good; a reader compares it before and after a call that
    // may have ended the connection.
    quint64 session() const { return m_session; }
    bool isLogined() const { return logined; }
    bool isReconnecting() const { return reconnecting; }

protected:
    virtual void delayReconnect();
    virtual void closeHandler(rt::Event& event);
    virtual void connectHandler(rt::Event& event);
    virtual void ioErrorHandler(rt::Event& event);
    virtual void securityErrorHandler(rt::Event& event);
    virtual void socketDataHandler(rt::Event& event);
    virtual void onLoginFault(const QString& text);
    virtual void onLoginSecuss();
    // The heartbeat found the connection silent too long and closed it. The hall
    // treats it like a server close.
    virtual void onSilenceCut();

    bool logined = false;
    bool reconnecting = false;
    GameSocket* _socket = nullptr;

private:
    void reconnect();
    // A new connection of our own: fields reset, a scheduled reconnect dropped, the socket made once.
    void prepareConnect();
    void openSocket();
    void disconnect();
    void onTimer();
    // After a close or error: reconnect within the budget, else "CONNECT_ERROR".
    void connectionFailed(const QString& eventText);
    void startLoginTimeout();
    void stopLoginTimeout();
    void onLoginTimeout();
    void cancelReconnect();
    void listenTo(GameSocket* socket);

    rt::Timer* timer = nullptr;
    double lastDataTime = std::numeric_limits<double>::quiet_NaN();
    rt::Clock::TaskId m_reconnectTask = 0;
    rt::Clock::TaskId m_loginTimeoutTask = 0;
    quint64 m_session = 0;
};
