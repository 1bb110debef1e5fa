/*
 * Runs one client's socket from its acceptance to its end. Arriving bytes go through onReadyRead()
 * into the buffer and on to the subclass's consume(), while send() guards the output side. Two
 * flags order the shutdown: m_closing stops decoding and sending at once, and m_finished lets
 * finished() go out a single time, although several paths lead to onDisconnected().
 */
#include "PeerConnection.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

namespace tablesim {

Q_LOGGING_CATEGORY(lcPeer, "tablesim.peer")

PeerConnection::PeerConnection(QTcpSocket* socket, int id, QString kind, int loginTimeoutMs, QObject* parent)
    : QObject(parent), m_socket(socket), m_id(id), m_kind(std::move(kind))
{
    // Takes the socket over from the QTcpServer, so that it lives and dies with this connection.
    m_socket->setParent(this);
    m_loginTimer.setSingleShot(true);
    connect(&m_loginTimer, &QTimer::timeout, this, [this, loginTimeoutMs] {
        closeWithReason(QStringLiteral("no login within %1 ms").arg(loginTimeoutMs));
    });
    m_loginTimer.start(loginTimeoutMs);
    connect(m_socket, &QTcpSocket::readyRead, this, &PeerConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &PeerConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError && !m_closing)
            qCInfo(lcPeer).noquote() << m_kind << peerName() << "socket error:" << m_socket->errorString();
        // An error can leave the socket unconnected without a disconnected signal, so the end is
        // reported from here too. A second call does nothing.
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            onDisconnected();
    });
}

PeerConnection::~PeerConnection() = default;

QString PeerConnection::peerName() const
{
    return QStringLiteral("#%1 (%2:%3)")
        .arg(m_id)
        .arg(m_socket->peerAddress().toString())
        .arg(m_socket->peerPort());
}

void PeerConnection::send(const QByteArray& packet)
{
    if (m_closing || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The new packet counts as well: with 1048570 bytes waiting, a packet of 6 bytes still fits
    // and one of 7 closes the connection.
    if (m_socket->bytesToWrite() + packet.size() > kMaxPendingOutputBytes) {
        closeWithReason(QStringLiteral("client does not read; more than %1 bytes waiting to be sent")
                            .arg(kMaxPendingOutputBytes));
        return;
    }
    m_socket->write(packet);
}

void PeerConnection::closeWithReason(const QString& reason, bool flush)
{
    if (m_closing)
        return;
    // Set at once, although the socket is closed later. From here on sends are dropped, and the
    // first reason given is the one logged.
    m_closing = true;
    qCInfo(lcPeer).noquote() << m_kind << peerName() << "closed:" << reason;
    QMetaObject::invokeMethod(
        this,
        [this, flush] {
            if (flush) {
                // Bytes already written are still sent before the socket disconnects, whereas
                // abort() discards them.
                m_socket->disconnectFromHost();
                // A client that never reads would hold the closing socket for good.
                QTimer::singleShot(kFlushTimeoutMs, this, [this] {
                    m_socket->abort();
                    onDisconnected();
                });
            } else {
                m_socket->abort();
            }
            // A socket that was already unconnected emits no further signal, so the end is
            // reported by hand.
            if (m_socket->state() == QAbstractSocket::UnconnectedState)
                onDisconnected();
        },
        Qt::QueuedConnection);
}

void PeerConnection::onReadyRead()
{
    // Reading in chunks bounds the memory used: at most 4096 bytes are left over from before and
    // 4096 are added, so the buffer stays within 8192.
    while (!m_closing && m_socket->bytesAvailable() > 0) {
        m_buffer.append(m_socket->read(kReadChunkBytes));
        consume(m_buffer);
        // Checked after consume(), so that a burst of short complete messages does not count as
        // one long unfinished message.
        if (!m_closing && m_buffer.size() > kMaxPendingInputBytes)
            closeWithReason(
                QStringLiteral("unfinished message longer than %1 bytes").arg(kMaxPendingInputBytes));
    }
    if (m_closing)
        m_socket->readAll(); // drop whatever follows bad input
}

void PeerConnection::onDisconnected()
{
    if (m_finished)
        return;
    m_finished = true;
    if (!m_closing)
        qCInfo(lcPeer).noquote() << m_kind << peerName() << "disconnected";
    // Set before the signal, so that whatever its receivers still try to send here is dropped.
    m_closing = true;
    emit finished(m_id);
}

} // namespace tablesim
