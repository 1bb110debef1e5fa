#pragma once

// One client's TCP connection to the hall or the room: buffers what arrives (never more
// than kMaxPendingInputBytes of an unfinished message), hands it to the subclass's
// decoder, and closes the connection, with a log line saying why, on bad input or when
// the client stops reading. Closing always happens from the event loop, never inside a
// send, so a table may deliver to many clients in one loop. A client that has not
// logged in within its login time is closed too: it would hold a place for good.

#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace tablesim {

class PeerConnection : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kMaxPendingInputBytes = 4096;
    static constexpr qsizetype kReadChunkBytes = 4096;
    static constexpr qint64 kMaxPendingOutputBytes = 1 << 20;
    static constexpr int kFlushTimeoutMs = 5000;
    static constexpr int kLoginTimeoutMs = 30000;

    PeerConnection(QTcpSocket* socket, int id, QString kind, int loginTimeoutMs, QObject* parent);
    ~PeerConnection() override;

    int id() const { return m_id; }
    bool closing() const { return m_closing; }
    void send(const QByteArray& packet);
    // flush: let what was sent reach the client first (a login refusal); otherwise drop it.
    void closeWithReason(const QString& reason, bool flush = false);

signals:
    // Emitted once when the connection has ended, whoever ended it.
    void finished(int id);

protected:
    // Takes complete messages off the front of the buffer. Calls closeWithReason on bad input.
    virtual void consume(QByteArray& buffer) = 0;
    QString peerName() const;
    // The login has been accepted: the client may stay as long as it likes.
    void loggedIn() { m_loginTimer.stop(); }

private:
    void onReadyRead();
    void onDisconnected();

    QTcpSocket* m_socket;
    int m_id;
    QString m_kind;
    QByteArray m_buffer;
    QTimer m_loginTimer;
    bool m_closing = false;
    bool m_finished = false;
};

} // namespace tablesim
