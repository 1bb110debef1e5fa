/*
 * Callbacks for the video server's messages, which mostly turn their argument into a debug line
 * and keep no state between calls.
 */
#include "NetClient.h"

#include "utils/Logger.h"

NetClient::NetClient(QObject* parent) : QObject(parent) {}

NetClient::~NetClient() = default;

void NetClient::onTime(const QDateTime& date)
{
    // Only the calendar date is logged; the time of day is dropped.
    Logger::debug([&] { return date.date().toString(); });
}

// Accepted and dropped without a log line.
void NetClient::onMetaData(const QVariantMap&) {}

void NetClient::onPlayStatus(const QVariantMap& info)
{
    Logger::debug([&] { return Logger::toStr(info); });
}

void NetClient::onTimeCoordInfo(const QVariantMap& info)
{
    Logger::debug([&] { return Logger::toStr(info); });
}

void NetClient::onFI(const QVariantMap& info)
{
    Logger::debug([&] { return Logger::toStr(info); });
}

void NetClient::onGameStatus(const QVariantMap& info)
{
    // An id of 7 with the message "ok" is logged as "7--ok"; a missing key leaves its side empty.
    Logger::debug([&] {
        return info.value(QStringLiteral("id")).toString() + QStringLiteral("--") +
               info.value(QStringLiteral("msg")).toString();
    });
}

double NetClient::onBWCheck(const QVariantList&)
{
    Logger::debug(QStringLiteral("onBWCheck"));
    return 0;
}

void NetClient::onBWDone(const QVariantList&)
{
    Logger::debug(QStringLiteral("onBWDone"));
}
