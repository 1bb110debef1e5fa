#pragma once
// A stream played over a NetConnection.
//
// What the system relies on:
// - play(name) opens the named stream of the connection's application on a
//   worker thread that reads and decodes it; "netStatus" reports
//   "NetStream.Play.Start" once it is open, "NetStream.Buffer.Full" with the
//   first frame and "NetStream.Play.Failed" when it cannot be played.
// - time() is the play time in seconds: the timestamp of the latest delivered
//   frame, counted from the stream's first frame.
// - Decoded frames come back as frameReady(); when the main thread falls behind,
//   only the newest waiting frame is delivered. They come at the picture's own
//   size, or at the size setFrameSize asked for (converted and scaled in one pass
//   on the worker, so a display item shows them as they are); sourceSize() is the
//   picture's own size either way.
// - close() (or the connection's close) interrupts the worker at once; nothing
//   of a closed or replaced play is delivered afterwards. The stream joins its
//   workers when it is destroyed.
// - A lost link to the server closes the connection (NetConnection.Connect.Closed).
// - The server's metadata reaches client()'s invokable onMetaData(QVariantMap).
// Main thread only (the worker is internal).

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/NetConnection.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace rt {

class NetWorker;

class NetStream : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString NET_STATUS = QStringLiteral("netStatus");
    static inline const QString PLAY_START = QStringLiteral("NetStream.Play.Start");
    static inline const QString PLAY_FAILED = QStringLiteral("NetStream.Play.Failed");
    static inline const QString BUFFER_FULL = QStringLiteral("NetStream.Buffer.Full");
    static constexpr qint64 kReadTimeoutMs = 30000;
    static constexpr int kMaxFrameSidePx = 8192;

    explicit NetStream(NetConnection* connection, const QString& peerID = QStringLiteral("connectToFMS"),
                       QObject* parent = nullptr);
    ~NetStream() override;

    void play(const QString& name);
    void close();
    // Virtual so a test can stand in a scripted play time.
    virtual double time() const { return m_time; }
    NetConnection* connection() const { return m_connection; }

    QObject* client() const { return m_client.get(); }
    void setClient(std::unique_ptr<QObject> client);

    // Frames decoded by the worker and frames delivered to the main thread since construction.
    quint64 decodedFrames() const;
    quint64 deliveredFrames() const { return m_delivered; }
    const QImage& currentFrame() const { return m_frame; }
    // The size frames are to be delivered at from now on; an empty size: the picture's own.
    void setFrameSize(const QSize& size);
    QSize frameSize() const { return m_frameSize; }
    // The picture's own size, of the latest frame delivered (empty before the first).
    QSize sourceSize() const { return m_sourceSize; }

    // One play's reports to the stream, shared with its worker thread (internal).
    struct Session;

signals:
    void frameReady(const QImage& frame);

private:
    friend class NetConnection;

    // Called by the worker's queued results; drops those of an earlier play.
    void onStatus(quint64 generation, const QString& code, const QString& level, const QString& description);
    void onFrame(quint64 generation);
    void onMetaData(quint64 generation, const QVariantMap& metadata);
    void onLinkLost(quint64 generation, const QString& description);
    void stopSession();

    QPointer<NetConnection> m_connection;
    QString m_peerID;
    std::unique_ptr<NetWorker> m_worker;
    std::shared_ptr<Session> m_session;
    std::vector<std::unique_ptr<NetWorker>> m_stoppedWorkers;
    quint64 m_generation = 0;
    double m_time = 0;
    quint64 m_delivered = 0;
    quint64 m_decodedBefore = 0;
    QImage m_frame;
    QSize m_frameSize;
    QSize m_sourceSize;
    std::unique_ptr<QObject> m_client;
};

} // namespace rt
