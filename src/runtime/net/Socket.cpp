/*
 * Turns a TCP connection into events and buffered reads and writes. Arriving bytes go from the TCP
 * socket into m_pending, then in chunks into m_in, where the listener reads them during the data
 * event. Written values gather in m_out until flush() hands them over. m_closedByUs silences the
 * signals caused by our own aborts, and the test mode replaces the network at both ends of this
 * path.
 */
#include "Socket.h"

#include "IOError.h"
#include "runtime/core/ErrorGuard.h"
#include "runtime/core/Event.h"

#include <QTcpSocket>

namespace rt {

Socket::Socket(QObject* parent) : QObject(parent), m_tcp(new QTcpSocket(this))
{
    m_tcp->setReadBufferSize(kMaxBytesPerDataEvent);
    QObject::connect(m_tcp, &QTcpSocket::connected, this,
                     [this] { guardCall("socket connect", [this] { dispatchEvent(CONNECT); }); });
    QObject::connect(m_tcp, &QTcpSocket::readyRead, this, &Socket::onReadyRead);
    QObject::connect(m_tcp, &QTcpSocket::disconnected, this, &Socket::onDisconnected);
    QObject::connect(m_tcp, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (m_closedByUs)
            return;
        // Once connected, a lost connection is reported by onDisconnected as "close".
        if (m_tcp->state() == QAbstractSocket::ConnectedState ||
            error == QAbstractSocket::RemoteHostClosedError)
            return;
        const QString text = m_tcp->errorString();
        guardCall("socket error", [this, &text] { dispatchEvent(IO_ERROR, text); });
    });
}

Socket::Socket(const QString& host, int port, QObject* parent) : Socket(parent)
{
    if (host.isEmpty())
        return;
    if (port >= 1 && port <= 65535) {
        connect(host, quint16(port));
        return;
    }
    // Queued, so the caller has the constructed object and can add its listeners before the error
    // is raised.
    QMetaObject::invokeMethod(
        this,
        [this, port] {
            guardCall("socket error",
                      [this, port] { dispatchEvent(IO_ERROR, QStringLiteral("bad port %1").arg(port)); });
        },
        Qt::QueuedConnection);
}

Socket::~Socket()
{
    m_closedByUs = true;
}

void Socket::connect(const QString& host, quint16 port)
{
    // The flag is up while abort() runs because dropping an old connection can signal at once. It
    // must be down again before connectToHost(), or the new connection's errors and close would be
    // swallowed.
    m_closedByUs = true;
    m_tcp->abort();
    m_in.clear();
    m_pending.clear();
    m_out.clear();
    m_closedByUs = false;
    m_testMode = false;
    m_tcp->connectToHost(host, port);
}

void Socket::close()
{
    m_closedByUs = true;
    m_tcp->abort();
    m_testConnected = false;
    m_in.clear();
    m_pending.clear();
    m_out.clear();
}

bool Socket::connected() const
{
    if (m_testMode)
        return m_testConnected;
    return m_tcp->state() == QAbstractSocket::ConnectedState;
}

void Socket::ensureWritable() const
{
    if (!connected())
        throw IOError("Socket is not connected");
}

void Socket::writeByte(int value)
{
    ensureWritable();
    m_out.writeByte(value);
}

void Socket::writeBoolean(bool value)
{
    ensureWritable();
    m_out.writeBoolean(value);
}

void Socket::writeShort(int value)
{
    ensureWritable();
    m_out.writeShort(value);
}

void Socket::writeInt(qint64 value)
{
    ensureWritable();
    m_out.writeInt(value);
}

void Socket::writeUTFBytes(const QString& text)
{
    ensureWritable();
    m_out.writeUTFBytes(text);
}

void Socket::writeBytes(const ByteArray& source, qsizetype offset, qsizetype length)
{
    ensureWritable();
    m_out.writeBytes(source, offset, length);
}

void Socket::flush()
{
    // When this throws, m_out keeps its bytes.
    ensureWritable();
    if (m_testMode)
        m_sentForTesting.append(m_out.data());
    else
        m_tcp->write(m_out.data());
    m_out.clear();
}

void Socket::onReadyRead()
{
    m_pending.append(m_tcp->readAll());
    deliverPending();
}

void Socket::deliverPending()
{
    // A listener may close the socket or feed more bytes; never re-enter.
    if (m_delivering)
        return;
    m_delivering = true;
    QPointer<Socket> self(this);
    // Checked anew for each chunk, since the listener may have deleted or closed the socket.
    // Feeding 70000 bytes at once gives two events, of 65536 and 4464 bytes.
    while (self && !m_pending.isEmpty() && connected()) {
        const qsizetype n = qMin(m_pending.size(), kMaxBytesPerDataEvent);
        m_in.discardRead();
        // New bytes go behind the unread ones, then reading restarts at the front: with 3 bytes
        // left over and 10 arriving, the event says 10 but 13 can be read.
        m_in.setPosition(m_in.length());
        m_in.writeRaw(m_pending.left(n));
        m_in.setPosition(0);
        // Taken out before the dispatch, because a listener may clear or extend m_pending.
        m_pending.remove(0, n);
        guardCall("socket data", [this, n] { dispatchEvent(SOCKET_DATA, double(n)); });
    }
    if (self)
        m_delivering = false;
}

void Socket::onDisconnected()
{
    if (m_closedByUs)
        return;
    guardCall("socket close", [this] { dispatchEvent(CLOSE); });
}

void Socket::setConnectedForTesting(bool connected)
{
    m_closedByUs = true;
    m_tcp->abort();
    m_closedByUs = false;
    m_testMode = true;
    m_testConnected = connected;
}

void Socket::feedForTesting(const QByteArray& bytes)
{
    // While the socket is not connected these bytes just wait in m_pending.
    m_pending.append(bytes);
    deliverPending();
}

QByteArray Socket::takeSentForTesting()
{
    return std::exchange(m_sentForTesting, {});
}

} // namespace rt
