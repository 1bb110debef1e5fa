#pragma once
// Receives the video server's data messages on the connection and the stream
// (invoked by name). It only logs them, and answers the bandwidth check with 0.

#include <QDateTime>
#include <QObject>
#include <QVariantMap>

class NetClient : public QObject
{
    Q_OBJECT
public:
    explicit NetClient(QObject* parent = nullptr);
    ~NetClient() override;

    Q_INVOKABLE void onTime(const QDateTime& date);
    Q_INVOKABLE void onMetaData(const QVariantMap& info);
    Q_INVOKABLE void onPlayStatus(const QVariantMap& info);
    Q_INVOKABLE void onTimeCoordInfo(const QVariantMap& info);
    Q_INVOKABLE void onFI(const QVariantMap& info);
    Q_INVOKABLE void onGameStatus(const QVariantMap& info);
    Q_INVOKABLE double onBWCheck(const QVariantList& args = {});
    Q_INVOKABLE void onBWDone(const QVariantList& args = {});
};
