#include "NetClient.h"

#include "utils/Logger.h"

NetClient::NetClient(QObject* parent) : QObject(parent) {}

NetClient::~NetClient() = default;

void NetClient::onTime(const QDateTime& date)
{
    Logger::debug(date.date().toString(), CLASS_NAME);
}

void NetClient::onMetaData(const QVariantMap&) {}

void NetClient::onPlayStatus(const QVariantMap& info)
{
    Logger::debug(Logger::toStr(info), CLASS_NAME);
}

void NetClient::onTimeCoordInfo(const QVariantMap& info)
{
    Logger::debug(Logger::toStr(info), CLASS_NAME);
}

void NetClient::onFI(const QVariantMap& info)
{
    Logger::debug(Logger::toStr(info), CLASS_NAME);
}

void NetClient::onGameStatus(const QVariantMap& info)
{
    Logger::debug(info.value(QStringLiteral("id")).toString() + QStringLiteral("--") +
                      info.value(QStringLiteral("msg")).toString(),
                  CLASS_NAME);
}

double NetClient::onBWCheck(const QVariantList&)
{
    Logger::debug(QStringLiteral("onBWCheck"), CLASS_NAME);
    return 0;
}

void NetClient::onBWDone(const QVariantList&)
{
    Logger::debug(QStringLiteral("onBWDone"), CLASS_NAME);
}
