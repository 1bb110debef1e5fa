#include "VideoConnection.h"

#include "utils/Logger.h"

#include "runtime/core/Timing.h"
#include "runtime/net/NetStatusEvent.h"
#include "runtime/net/URLLoader.h"

VideoConnection::VideoConnection(QObject* parent) : rt::NetConnection(parent)
{
    rtmp = QStringLiteral("");
    addEventListener(IO_ERROR, this, [this](rt::Event& e) { onError(&e); });
    addEventListener(NET_STATUS, this, [this](rt::Event& e) { onNcStatus(e); });
}

VideoConnection::~VideoConnection()
{
    rt::clearTimeout(m_reconnectTask);
}

void VideoConnection::connect(const QString& url)
{
    // A query may carry an access token: it stays out of the log.
    Logger::debug([&] { return QStringLiteral("正在连接服务器:") + rt::URLLoader::withoutQuery(url); });
    rtmp = url;
    _isManualClose = false;
    connecting = true;
    rt::NetConnection::connect(url);
}

void VideoConnection::manualClose()
{
    Logger::debug(QStringLiteral("主动关闭连接"));
    _isManualClose = true;
    _reconnectTimes = 0;
    // A reconnect still due would reopen what was just closed on request.
    rt::clearTimeout(m_reconnectTask);
    m_reconnectTask = 0;
    close();
}

void VideoConnection::reconnect()
{
    Logger::debug([&] { return QStringLiteral("准备重新连接服务器:") + rt::URLLoader::withoutQuery(rtmp); });
    _reconnectTimes += 1;
    const QString url = rtmp;
    rt::clearTimeout(m_reconnectTask);
    m_reconnectTask = rt::setTimeout(kReconnectDelayMs, this, [this, url] {
        m_reconnectTask = 0;
        connect(url);
    });
}

void VideoConnection::onError(rt::Event*)
{
    dispatchEvent(ON_ERROR);
}

void VideoConnection::onNcStatus(rt::Event& event)
{
    const auto* status = event.as<rt::NetStatusEvent>();
    const QString code = status ? status->code() : QString();
    Logger::debug(code);
    bool decide = false;
    if (code == CONNECT_SUCCESS) {
        connecting = false;
        Logger::debug([&] { return QStringLiteral("连接服务器成功:") + rt::URLLoader::withoutQuery(uri()); });
        dispatchEvent(ON_CONNECT);
    } else if (code == CONNECT_CLOSED) {
        // While a new connect is under way, a Closed report belongs to the previous connection.
        if (connecting)
            return;
        Logger::warn(QStringLiteral("视讯服务器连接已经断开"));
        decide = true;
    } else if (code == CONNECT_FAILED) {
        connecting = false;
        // The reason names what failed (the server, or a video module that cannot be loaded).
        Logger::warn(QStringLiteral("视讯服务器连接失败:") +
                     status->info.value(QStringLiteral("description")).toString());
        decide = true;
    }
    if (!decide)
        return;
    if (_isManualClose || _reconnectTimes > MAX_RECONNECT_TIMES)
        onError();
    else
        reconnect();
}
