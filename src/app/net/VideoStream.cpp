/*
 * Ties playback to a once-a-second check that starts with the constructor. Each tick compares the
 * play time with the last one stored; enough ticks without movement end the check and close the
 * shared connection.
 */
#include "VideoStream.h"

#include "utils/Logger.h"

#include "runtime/net/NetStatusEvent.h"

#include <exception>

VideoStream::VideoStream(rt::NetConnection* connection, const QString& peer, QObject* parent)
    : rt::NetStream(connection, peer, parent), nc(connection), _timeOutTimer(kWatchdogMs, 0)
{
    _timeOutTimer.addEventListener(rt::Timer::TIMER, this, [this](rt::Event& e) { onTimer(e); });
    _timeOutTimer.start();
    addEventListener(NET_STATUS, this, [this](rt::Event& e) { onNsStatus(e); });
}

VideoStream::~VideoStream() = default;

void VideoStream::onNsStatus(rt::Event& event)
{
    const auto* status = event.as<rt::NetStatusEvent>();
    Logger::debug([&] { return QStringLiteral("onNsStatus=") + (status ? status->code() : QString()); });
}

void VideoStream::onTimer(rt::Event&)
{
    const double t = time();
    // The stored time begins at 0, so ticks before playback first moves count as well.
    if (t == _currentNsTime) {
        _timeOutCounter += 1;
        if (_timeOutCounter > MAX_TIME_OUT) {
            stopTimer();
            Logger::warn(QStringLiteral("视讯卡住时间超时"));
            // The connection is held by a QPointer, which reads as null once that object has been
            // destroyed.
            if (nc)
                nc->close();
        }
    } else {
        _currentNsTime = t;
    }
}

void VideoStream::stopTimer()
{
    _timeOutTimer.reset();
    _timeOutCounter = 0;
}

void VideoStream::release()
{
    // An exception from close() is logged here, so the timer is still stopped and the client
    // replaced.
    try {
        close();
    } catch (const std::exception& e) {
        Logger::error(QString::fromUtf8(e.what()));
    }
    stopTimer();
    setClient(std::make_unique<QObject>());
}
