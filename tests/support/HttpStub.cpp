/*
 * Serves scripted replies by path, driven by socket signals, so the thread it lives on must run an
 * event loop. onData() gathers a request until its header is complete, answer() picks the reply,
 * and send() writes it. A held request is parked by path instead, until answerHeld() passes it to
 * send().
 */
#include "HttpStub.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}
} // namespace

HttpStub::HttpStub() : m_server(new QTcpServer(this))
{
    // No port is given, so the system picks a free one, which port() reads back.
    m_server->listen(QHostAddress::LocalHost);
    QObject::connect(m_server, &QTcpServer::newConnection, this, &HttpStub::onConnection);
}

HttpStub::~HttpStub() = default;

quint16 HttpStub::port() const
{
    return m_server->serverPort();
}

QString HttpStub::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpStub::setReply(const QString& path, const Reply& reply)
{
    m_replies[path] = reply;
}

void HttpStub::queueReply(const QString& path, const Reply& reply)
{
    m_queued[path].enqueue(reply);
}

void HttpStub::onConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Buffers are keyed by the socket's address; a leftover entry could pass old bytes to
            // a later socket at the same address.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpStub::onData(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A request may arrive in pieces; what has come stays in the buffer until the blank line that
    // ends the header.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    // Has to happen before answering: a dropped reply aborts the socket, which can remove the
    // entry this reference points to.
    buffer.clear();
    const QUrl url = QUrl(QString::fromLatin1(requestLine.value(1)));
    m_requests.append(url);
    answer(socket, url);
}

int HttpStub::answerHeld(const QString& path, const Reply& reply)
{
    int answered = 0;
    // take() removes the list, so a held request is answered at most once; the QPointer is null
    // for a socket already deleted.
    for (const QPointer<QTcpSocket>& socket : m_held.take(path)) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            send(socket, reply);
            ++answered;
        }
    }
    return answered;
}

void HttpStub::answer(QTcpSocket* socket, const QUrl& url)
{
    // Looked up by path alone, without the query. A queued reply goes before the set one, and a
    // path with neither gets a 404.
    Reply reply = m_replies.value(url.path(), status(404));
    if (auto it = m_queued.find(url.path()); it != m_queued.end() && !it->isEmpty())
        reply = it->dequeue();
    if (reply.held) {
        m_held[url.path()].append(socket);
        return;
    }
    send(socket, reply);
}

void HttpStub::send(QTcpSocket* socket, const Reply& reply)
{
    if (reply.never)
        return;
    if (reply.drop) {
        socket->abort();
        return;
    }
    if (reply.endless) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Each write that leaves the socket's buffer tries to send the next chunk, which keeps the
        // body going without a timer.
        QObject::connect(socket, &QTcpSocket::bytesWritten, this,
                         [this, socket] { sendEndlessChunk(socket); });
        sendEndlessChunk(socket);
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    // Closes only after the pending bytes are written, unlike abort() above.
    socket->disconnectFromHost();
}

void HttpStub::sendEndlessChunk(QTcpSocket* socket)
{
    // At most two chunks wait in the socket: the client's reading sets the pace.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > kEndlessChunkBytes)
        return;
    // The size line is in hexadecimal, 10000 for 65536 bytes. The zero-size chunk that would end
    // the body is never sent, and the count below leaves out the framing.
    static const QByteArray chunk =
        QByteArray::number(kEndlessChunkBytes, 16) + "\r\n" + QByteArray(kEndlessChunkBytes, 'x') + "\r\n";
    socket->write(chunk);
    m_endlessSent += kEndlessChunkBytes;
    if (m_endlessListener)
        m_endlessListener();
}
