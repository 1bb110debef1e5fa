#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the loaders' tests. Each path answers
// with a scripted reply: a status and body, no answer at all (the connection stays
// open, for timeouts), an answer held back until the test gives it (a late
// answer), a connection closed without an answer (a transport failure), or a 200
// whose chunked body never ends (sent as fast as the client takes it). One-shot
// replies queued for a path are used first, in order.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

class HttpStub : public QObject
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        bool never = false;   // keep the connection open without answering
        bool drop = false;    // close the connection without answering
        bool endless = false; // a chunked body without end
        bool held = false;    // no answer until answerHeld
    };
    static Reply ok(const QByteArray& body) { return Reply{200, body}; }
    static Reply status(int code, const QByteArray& body = {}) { return Reply{code, body}; }
    static Reply never() { return Reply{0, {}, true}; }
    static Reply drop() { return Reply{0, {}, false, true}; }
    static Reply endless() { return Reply{200, {}, false, false, true}; }
    static Reply held() { return Reply{0, {}, false, false, false, true}; }
    static constexpr qsizetype kEndlessChunkBytes = 64 * 1024;

    HttpStub();
    ~HttpStub() override;

    quint16 port() const;
    // http://127.0.0.1:PORT + path
    QString url(const QString& path) const;
    void setReply(const QString& path, const Reply& reply);
    void queueReply(const QString& path, const Reply& reply);
    // Gives the requests held for path this reply, on every connection still open; returns how many.
    int answerHeld(const QString& path, const Reply& reply);

    // The URLs requested so far, in order (path and query).
    const QList<QUrl>& requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    // Body bytes of endless answers sent so far; the listener runs after each chunk.
    qint64 endlessBytesSent() const { return m_endlessSent; }
    void onEndlessChunk(std::function<void()> listener) { m_endlessListener = std::move(listener); }

private:
    void onConnection();
    void onData(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QUrl& url);
    void send(QTcpSocket* socket, const Reply& reply);
    void sendEndlessChunk(QTcpSocket* socket);

    QTcpServer* m_server;
    QHash<QString, Reply> m_replies;
    QHash<QString, QQueue<Reply>> m_queued;
    QHash<QString, QList<QPointer<QTcpSocket>>> m_held;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QUrl> m_requests;
    qint64 m_endlessSent = 0;
    std::function<void()> m_endlessListener;
};
