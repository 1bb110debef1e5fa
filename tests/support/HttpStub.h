#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the loaders' tests. Each path answers
// with a scripted reply: a status and body, no answer at all (the connection stays
// open, for timeouts), or a connection closed without an answer (a transport
// failure). One-shot replies queued for a path are used first, in order.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

class HttpStub : public QObject
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        bool never = false; // keep the connection open without answering
        bool drop = false;  // close the connection without answering
    };
    static Reply ok(const QByteArray& body) { return Reply{200, body}; }
    static Reply status(int code, const QByteArray& body = {}) { return Reply{code, body}; }
    static Reply never() { return Reply{0, {}, true}; }
    static Reply drop() { return Reply{0, {}, false, true}; }

    HttpStub();
    ~HttpStub() override;

    quint16 port() const;
    // http://127.0.0.1:PORT + path
    QString url(const QString& path) const;
    void setReply(const QString& path, const Reply& reply);
    void queueReply(const QString& path, const Reply& reply);

    // The URLs requested so far, in order (path and query).
    const QList<QUrl>& requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }

private:
    void onConnection();
    void onData(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QUrl& url);

    QTcpServer* m_server;
    QHash<QString, Reply> m_replies;
    QHash<QString, QQueue<Reply>> m_queued;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QUrl> m_requests;
};
