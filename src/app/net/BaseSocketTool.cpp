/*
 * Runs one server connection from connect through login, heartbeat and loss to either a reconnect
 * or a final error event. Socket events enter through the handlers set up in listenTo; closes,
 * errors, timeouts and silence all meet in connectionFailed, which decides between another attempt
 * and CONNECT_ERROR. The flag reconnecting marks an attempt under way and changes what a connect
 * or a refused login leads to. connect has to come first, since it creates the socket; on the
 * first connection the listener of CONNECTED is expected to call login, while a reconnect logs in
 * by itself.
 */
#include "BaseSocketTool.h"

#include "GameSocket.h"
#include "Param.h"
#include "VrellByteArray.h"
#include "events/SocketEvent.h"
#include "utils/Logger.h"
#include "utils/MD5.h"
#include "utils/NumberText.h"
#include "utils/ResourceUtil.h"

#include "runtime/core/Timer.h"
#include "runtime/core/Timing.h"

#include <cmath>

BaseSocketTool::BaseSocketTool(QObject* parent) : QObject(parent) {}

// Pending delays hold this object as their context, so they are dropped with it.
BaseSocketTool::~BaseSocketTool() = default;

void BaseSocketTool::connect(const QString& ip, double port)
{
    this->ip = ip;
    this->port = port;
    prepareConnect();
    Logger::debug([&] { return QStringLiteral("连接服务器:") + ip + QLatin1Char(':') + numberText(port); });
    openSocket();
}

void BaseSocketTool::openSocket()
{
    // The port comes from the table configuration: one outside 1..65535 fails like a refused connect.
    if (!(port >= 1 && port <= 65535)) {
        // NaN, the initial value of port, fails both comparisons and ends up here as well. The
        // cast to quint16 below relies on this check, as it is defined only for values that fit.
        rt::Event failed(GameSocket::IO_ERROR, QStringLiteral("bad port ") + numberText(port));
        ioErrorHandler(failed);
        return;
    }
    _socket->connect(ip, quint16(port));
    // One timeout covers both the connect and the login reply: connectHandler does not start it
    // again, so the two share the 30 seconds.
    startLoginTimeout();
}

void BaseSocketTool::connectForTesting()
{
    prepareConnect();
    _socket->setConnectedForTesting(true);
    _socket->dispatchEvent(GameSocket::CONNECT);
}

void BaseSocketTool::prepareConnect()
{
    logined = false;
    manualClose = false;
    reconnecting = false;
    cancelReconnect();
    // The socket and its listeners are made once and reused by every later connect; listening
    // again on the same socket would handle each event twice.
    if (!_socket) {
        _socket = new GameSocket(this);
        listenTo(_socket);
    }
}

void BaseSocketTool::listenTo(GameSocket* socket)
{
    socket->addEventListener(GameSocket::CLOSE, this, [this](rt::Event& e) { closeHandler(e); });
    socket->addEventListener(GameSocket::CONNECT, this, [this](rt::Event& e) { connectHandler(e); });
    socket->addEventListener(GameSocket::IO_ERROR, this, [this](rt::Event& e) { ioErrorHandler(e); });
    socket->addEventListener(GameSocket::SECURITY_ERROR, this,
                             [this](rt::Event& e) { securityErrorHandler(e); });
    socket->addEventListener(GameSocket::SOCKET_DATA, this, [this](rt::Event& e) { socketDataHandler(e); });
}

void BaseSocketTool::delayReconnect()
{
    // At most one reconnect is pending; a newer request replaces the older one and restarts the
    // delay.
    cancelReconnect();
    m_reconnectTask = rt::setTimeout(kReconnectDelayMs, this, [this] {
        // Cleared before the call, because reconnect can fail at once (a bad port) and schedule
        // the next attempt; clearing afterwards would lose that new id, and it could no longer be
        // cancelled.
        m_reconnectTask = 0;
        reconnect();
    });
}

void BaseSocketTool::cancelReconnect()
{
    if (m_reconnectTask) {
        rt::clearTimeout(m_reconnectTask);
        m_reconnectTask = 0;
    }
}

void BaseSocketTool::reconnect()
{
    if (reconnecting) {
        Logger::warn(QStringLiteral("已经在重新连接中"));
        return;
    }
    // Guards against an attempt after the connection was ended for good or before it was ever
    // opened.
    if (manualClose || !_socket)
        return;
    logined = false;
    reconnecting = true;
    cuttentReconnetTimes += 1;
    Logger::debug([&] {
        return QStringLiteral("尝试重新连接服务器连接服务器:") + ip + QLatin1Char(':') + numberText(port);
    });
    openSocket();
}

void BaseSocketTool::disconnectAndExit()
{
    Logger::debug(QStringLiteral("主动断开Socket连接,准备退出游戏"));
    // Code further up the call stack compares session() to learn that the connection ended under
    // it, so each end for good has to count here.
    ++m_session;
    manualClose = true;
    reconnetAble = false;
    logined = false;
    reconnecting = false;
    cuttentReconnetTimes = 0;
    cancelReconnect();
    stopLoginTimeout();
    if (timer)
        timer->stop();
    disconnect();
}

void BaseSocketTool::protocolError(const QString& reason)
{
    Logger::error(reason);
    endWithConnectError();
}

void BaseSocketTool::endWithConnectError()
{
    // The connection is ended before the event goes out, so listeners already see it closed and
    // with no reconnect pending.
    disconnectAndExit();
    SocketEvent event(SocketEvent::CONNECT_ERROR, TEXT_CLOSED);
    dispatchEvent(event);
}

void BaseSocketTool::disconnect()
{
    if (!_socket)
        return;
    // A connect still under way is abandoned too, or it would report "connect"
    // on a connection that has already been ended.
    const bool wasConnected = _socket->connected();
    _socket->close();
    if (wasConnected)
        Logger::debug(QStringLiteral("主动断开Socket连接"));
}

void BaseSocketTool::closeHandler(rt::Event&)
{
    Logger::error(TEXT_CLOSED);
    connectionFailed(TEXT_CLOSED);
}

void BaseSocketTool::connectHandler(rt::Event&)
{
    // Silence is counted per connection: a new one must not inherit the time of an outage.
    lastDataTime = double(rt::getTimer());
    // A reconnect logs in with the stored user and password and dispatches no CONNECTED, so
    // listeners hear of it only through the login result or an error.
    if (reconnecting) {
        login(Param::userName, Param::passWord);
        return;
    }
    SocketEvent event(SocketEvent::CONNECTED);
    dispatchEvent(event);
}

void BaseSocketTool::ioErrorHandler(rt::Event& event)
{
    Logger::error([&] { return QStringLiteral("服务器连接IO失败:") + event.data.toString(); });
    connectionFailed(TEXT_IO_FAILED);
}

void BaseSocketTool::securityErrorHandler(rt::Event& event)
{
    Logger::error([&] { return QStringLiteral("服务器连接安全性失败:") + event.data.toString(); });
    connectionFailed(TEXT_SECURITY_FAILED);
}

void BaseSocketTool::connectionFailed(const QString& eventText)
{
    stopLoginTimeout();
    // Cleared on every failure, so the attempt scheduled next is not refused.
    reconnecting = false;
    // The count rises when an attempt starts. With a total of 3, failures at counts 0, 1 and 2
    // each schedule an attempt; when the third attempt fails the count is 3 and CONNECT_ERROR goes
    // out.
    if (reconnetAble && cuttentReconnetTimes < totalReconnetTimes) {
        delayReconnect();
        return;
    }
    SocketEvent event(SocketEvent::CONNECT_ERROR, eventText);
    dispatchEvent(event);
}

void BaseSocketTool::sendData(const rt::ByteArray& packet)
{
    if (!_socket || !_socket->connected()) {
        Logger::warn([&] {
            return QStringLiteral("连接已断开，丢弃发送的数据:") + QString::number(packet.length()) +
                   QStringLiteral(" bytes");
        });
        return;
    }
    _socket->writeBytes(packet, 0, packet.length());
    _socket->flush();
}

// This version only notes that data arrived and leaves the bytes in the socket. Any data ends the
// silence, whatever it contains; waiting blocks of exactly 4 bytes are kept out of the log.
void BaseSocketTool::socketDataHandler(rt::Event&)
{
    const qsizetype waiting = _socket ? _socket->bytesAvailable() : 0;
    if (waiting != 4)
        Logger::debug([waiting] { return QStringLiteral("接收到服务器端数据:") + QString::number(waiting); });
    lastDataTime = double(rt::getTimer());
}

void BaseSocketTool::onLoginFault(const QString& text)
{
    stopLoginTimeout();
    disconnect();
    // Saved before the flag is cleared, since the choice below depends on it: a login refused
    // during a reconnect draws on the same budget as a failed connect, while a refused first login
    // is reported straight away.
    const bool duringAttempt = reconnecting;
    reconnecting = false;
    if (duringAttempt && reconnetAble && cuttentReconnetTimes < totalReconnetTimes) {
        delayReconnect();
        return;
    }
    SocketEvent event(SocketEvent::LOGIN_FAULT, text);
    dispatchEvent(event);
}

void BaseSocketTool::onLoginSecuss()
{
    Logger::debug(QStringLiteral("登录成功"));
    stopLoginTimeout();
    // A successful login restores the full reconnect budget for the next outage.
    cuttentReconnetTimes = 0;
    reconnecting = false;
    // The heartbeat timer is created at the first login and kept; after a reconnect it is usually
    // still running and is then left alone.
    if (!timer) {
        timer = new rt::Timer(kHeartbeatMs, 0, this);
        timer->addEventListener(rt::Timer::TIMER, this, [this](rt::Event&) { onTimer(); });
    }
    if (!timer->running())
        timer->start();
    SocketEvent event(SocketEvent::LOGIN_SECUSS);
    dispatchEvent(event);
}

void BaseSocketTool::login(const QString& userName, const QString& password)
{
    VrellByteArray packet;
    // Both strings must fit before anything is sent, so a refusal here never leaves half a login
    // packet on the wire.
    if (!packet.writeString(userName) || !packet.writeString(MD5::hash(password).toUpper())) {
        Logger::error(QStringLiteral("用户名过长，不能登录"));
        return;
    }
    sendData(packet);
    Logger::debug([&] { return QStringLiteral("登录服务器:") + userName; });
}

void BaseSocketTool::onTimer()
{
    if (_socket && _socket->connected()) {
        _socket->writeShort(kHeartbeatCommand);
        _socket->flush();
        Logger::debug(QStringLiteral("Ping Server"));
        // The silence is checked only on a heartbeat tick and must exceed the limit. If the last
        // data came exactly on a tick, the one 30000 ms later still passes and the cut comes at
        // 35000 ms.
        if (!std::isnan(lastDataTime) && double(rt::getTimer()) - lastDataTime > double(kSilenceLimitMs)) {
            Logger::error(QStringLiteral("太久没有收到服务器端的指令，准备断开连接"));
            disconnect();
            // Closing from our side raises no close event, so the loss has to be reported by this
            // call.
            onSilenceCut();
        }
        return;
    }
    // The timer keeps ticking through an outage; such a tick only logs, and the reconnect is
    // driven by connectionFailed.
    Logger::error(QStringLiteral("网络连接已经断开 connected=:false"));
}

void BaseSocketTool::onSilenceCut()
{
    connectionFailed(TEXT_CLOSED);
}

void BaseSocketTool::startLoginTimeout()
{
    stopLoginTimeout();
    m_loginTimeoutTask = rt::setTimeout(kLoginReplyTimeoutMs, this, [this] {
        m_loginTimeoutTask = 0;
        onLoginTimeout();
    });
}

void BaseSocketTool::stopLoginTimeout()
{
    if (m_loginTimeoutTask) {
        rt::clearTimeout(m_loginTimeoutTask);
        m_loginTimeoutTask = 0;
    }
}

void BaseSocketTool::onLoginTimeout()
{
    // The socket is closed first, so a late connect cannot report itself after the failure. The
    // timeout then takes the path of an IO error, including its reconnect budget.
    disconnect();
    rt::Event timedOut(GameSocket::IO_ERROR, QStringLiteral("no login reply within ") +
                                                 QString::number(kLoginReplyTimeoutMs) +
                                                 QStringLiteral(" ms"));
    ioErrorHandler(timedOut);
}
