#pragma once
// A connection to an RTMP application ("rtmp://host[:port]/app", app may hold "/").
//
// What the system relies on:
// - connect() reports, as a "netStatus" NetStatusEvent from the loop, either
//   CONNECT_SUCCESS (an RTMP server answered the handshake) or CONNECT_FAILED
//   (unreachable, not RTMP, an rtmps certificate the system does not trust for
//   the host, or a scheme other than rtmp/rtmps). connect() on an
//   active connection drops it without a report.
// - close() on a connecting or open connection stops its streams and reports
//   CONNECT_CLOSED from the loop; so does the loss of a playing stream's link.
//   Destroying it stops its streams too, without a report.
// - Results of a connection that was closed or replaced are dropped (generation).
// - "ioError" exists for listeners; every failure here is reported as a status.
// - client() is kept for the server's data messages; FFmpeg hands none over on
//   the connection, so only a stream's client hears onMetaData.
// - FFmpeg may use only the protocols in kProtocolWhitelist. Network work runs
//   on worker threads (NetWorker); a blocked read is interrupted at once by
//   close(), and the connection joins its workers when it is destroyed.
// Main thread only.

#include "runtime/core/EventDispatcher.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace rt {

class NetStream;
class NetWorker;

class NetConnection : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString NET_STATUS = QStringLiteral("netStatus");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString CONNECT_SUCCESS = QStringLiteral("NetConnection.Connect.Success");
    static inline const QString CONNECT_CLOSED = QStringLiteral("NetConnection.Connect.Closed");
    static inline const QString CONNECT_FAILED = QStringLiteral("NetConnection.Connect.Failed");
    static constexpr const char* kProtocolWhitelist = "rtmp,rtmps,tcp,tls";
    static constexpr qint64 kConnectTimeoutMs = 10000;
    static constexpr int kDefaultRtmpPort = 1935;
    static constexpr int kDefaultRtmpsPort = 443;

    explicit NetConnection(QObject* parent = nullptr);
    ~NetConnection() override;

    virtual void connect(const QString& command);
    void close();
    bool connected() const { return m_state == State::Connected; }
    // The URL of the last connect.
    const QString& uri() const { return m_uri; }

    // Receives the server's data messages by handler name (invokable methods). Owned.
    QObject* client() const { return m_client.get(); }
    void setClient(std::unique_ptr<QObject> client);

    // The application and the URL a stream of this connection opens (for NetStream).
    const QString& app() const { return m_app; }
    const QString& streamBaseUrl() const { return m_streamBaseUrl; }

private:
    friend class NetStream;
    enum class State { Idle, Connecting, Connected };

    void attach(NetStream* stream);
    void detach(NetStream* stream);
    // A playing stream lost its link to the server.
    void linkLost(const QString& description);
    void finishAttempt(quint64 generation, bool ok, const QString& description);
    void dispatchStatus(const QString& code, const QString& level, const QString& description = {});
    void queueStatus(const QString& code, const QString& level, const QString& description = {});
    void stopStreams();
    // Stops the connect attempt in flight, if any; its thread is joined later.
    void dropAttempt();

    State m_state = State::Idle;
    quint64 m_generation = 0;
    QString m_uri;
    QString m_app;
    QString m_streamBaseUrl;
    std::unique_ptr<NetWorker> m_attempt;
    std::vector<std::unique_ptr<NetWorker>> m_stoppedWorkers;
    std::vector<QPointer<NetStream>> m_streams;
    std::unique_ptr<QObject> m_client;
};

} // namespace rt
