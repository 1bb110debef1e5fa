#pragma once
// The dealer video's playing stream with a stall watchdog: every 1000 ms it
// compares the play time with the last moving one; on the sixth tick without
// movement, counted over the stream's whole life, it stops and closes the
// connection (not manualClose), so that the connection's reconnect takes over.
// Main thread only.

#include "runtime/core/Timer.h"
#include "runtime/net/NetStream.h"

#include <QPointer>

namespace rt {
class Event;
}

class VideoStream : public rt::NetStream
{
    Q_OBJECT
public:
    static inline int MAX_TIME_OUT = 5;
    static constexpr qint64 kWatchdogMs = 1000;

    explicit VideoStream(rt::NetConnection* connection, const QString& peer = QStringLiteral("connectToFMS"),
                         QObject* parent = nullptr);
    ~VideoStream() override;

    void onNsStatus(rt::Event& event);
    void onTimer(rt::Event& event);
    void stopTimer();
    void release();

    int timeOutCounter() const { return _timeOutCounter; }
    const rt::Timer& timeOutTimer() const { return _timeOutTimer; }

private:
    int _timeOutCounter = 0;
    QPointer<rt::NetConnection> nc;
    rt::Timer _timeOutTimer;
    double _currentNsTime = 0;
};
