#pragma once
// A TCP client socket with big-endian reads and writes.
//
// What the system relies on:
// - Received bytes are delivered as "socketData" events of at most 65536 bytes
//   each; a message may arrive split, or several together. Unread bytes stay
//   waiting for the next event. At most one event's worth is taken from the
//   network per turn of the event loop, so a flooding peer is held back by TCP
//   and cannot hold up the loop's timers.
// - A read past the waiting bytes throws EOFError and consumes nothing.
// - Writes are buffered until flush(). Writing or flushing while not connected
//   throws IOError.
// - "connect" when the connection is made; "ioError" when it cannot be made or
//   fails before the peer closes it; "close" only when the peer closed it
//   (closing it ourselves raises nothing). "securityError" exists for callers
//   that listen for it; a plain TCP connection never raises it.
// Main thread only.

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/ByteArray.h"

#include <QObject>

class QTcpSocket;

namespace rt {

class Socket : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString CONNECT = QStringLiteral("connect");
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString SECURITY_ERROR = QStringLiteral("securityError");
    static inline const QString SOCKET_DATA = QStringLiteral("socketData");
    static constexpr qsizetype kMaxBytesPerDataEvent = 65536;

    explicit Socket(QObject* parent = nullptr);
    // Connects at once when host is not empty; a port outside 1..65535 fails like a
    // refused connect ("ioError" from the loop).
    Socket(const QString& host, int port, QObject* parent = nullptr);
    ~Socket() override;

    void connect(const QString& host, quint16 port);
    void close();
    bool connected() const;

    qsizetype bytesAvailable() const { return m_in.bytesAvailable(); }
    qint8 readByte() { return m_in.readByte(); }
    quint8 readUnsignedByte() { return m_in.readUnsignedByte(); }
    bool readBoolean() { return m_in.readBoolean(); }
    qint16 readShort() { return m_in.readShort(); }
    quint16 readUnsignedShort() { return m_in.readUnsignedShort(); }
    qint32 readInt() { return m_in.readInt(); }
    float readFloat() { return m_in.readFloat(); }
    void readBytes(ByteArray& target, qsizetype offset = 0, qsizetype length = 0)
    {
        m_in.readBytes(target, offset, length);
    }
    QString readUTFBytes(qsizetype length) { return m_in.readUTFBytes(length); }

    void writeByte(int value);
    void writeBoolean(bool value);
    void writeShort(int value);
    void writeInt(qint64 value);
    void writeUTFBytes(const QString& text);
    void writeBytes(const ByteArray& source, qsizetype offset = 0, qsizetype length = 0);
    void flush();

    // Test seams for fuzzing and unit tests without a network: mark the socket
    // connected, feed received bytes (delivered as data events) and collect what
    // flush() would have sent.
    void setConnectedForTesting(bool connected);
    void feedForTesting(const QByteArray& bytes);
    QByteArray takeSentForTesting();

private:
    void onReadyRead();
    void onDisconnected();
    void deliverPending();
    void ensureWritable() const;

    QTcpSocket* m_tcp;
    ByteArray m_in;
    QByteArray m_pending;
    ByteArray m_out;
    QByteArray m_sentForTesting;
    bool m_testConnected = false;
    bool m_testMode = false;
    bool m_closedByUs = false;
    bool m_delivering = false;
};

} // namespace rt
