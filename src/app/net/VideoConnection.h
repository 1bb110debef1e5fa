#pragma once
// The dealer video's RTMP connection. Reports "onConnect" when connected and
// "onError" when it gives up: a failed connect or a lost connection is retried
// 500 ms later with the same URL while no more than MAX_RECONNECT_TIMES
// reconnects have been made since the last manualClose (or reset through
// setReconnectTimes). manualClose also cancels a reconnect already scheduled.
// Main thread only.

#include "runtime/core/Clock.h"
#include "runtime/net/NetConnection.h"

namespace rt {
class Event;
}

class VideoConnection : public rt::NetConnection
{
    Q_OBJECT
public:
    static constexpr double MAX_RECONNECT_TIMES = 3;
    static constexpr qint64 kReconnectDelayMs = 500;
    static inline const QString ON_CONNECT = QStringLiteral("onConnect");
    static inline const QString ON_ERROR = QStringLiteral("onError");

    explicit VideoConnection(QObject* parent = nullptr);
    ~VideoConnection() override;

    void connect(const QString& url) override;
    void manualClose();
    void onNcStatus(rt::Event& event);
    void reconnect();
    void onError(rt::Event* event = nullptr);
    bool isManualClose() const { return _isManualClose; }
    void setReconnectTimes(double n) { _reconnectTimes = n; }
    double reconnectTimes() const { return _reconnectTimes; }
    bool isOverTime() const { return _reconnectTimes > MAX_RECONNECT_TIMES; }
    bool isConnecting() const { return connecting; }
    const QString& rtmpUrl() const { return rtmp; }

private:
    bool _isManualClose = false;
    double _reconnectTimes = 0;
    bool connecting = false;
    QString rtmp;
    rt::Clock::TaskId m_reconnectTask = 0;
};
