#pragma once
// An HTTP GET whose answer arrives as an event.
//
// What the system relies on:
// - load() sends request (its variables appended to the URL); a load already in
//   flight is abandoned first and reports nothing.
// - "complete" when a 2xx answer arrived and could be read in dataFormat; data
//   then holds a QString (TEXT, decoded as UTF-8) or a URLVariables (VARIABLES).
// - "ioError" (an ErrorEvent) when the request failed, the status was not 2xx,
//   the body could not be read in dataFormat, it was larger than kMaxBodyBytes,
//   or the transfer took longer than kTimeoutMs (on the installed Clock).
//   The body is read as it arrives, through a read buffer of kReadBufferBytes,
//   and the load is abandoned the moment it passes kMaxBodyBytes (or as soon as
//   the answer announces a larger length): memory stays bounded whatever a
//   server sends, chunked answers without end included.
//   Its text names the URL without the query and the user information, which
//   may carry credentials.
// Main thread only.

#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/net/URLRequest.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkReply;

namespace rt {

class URLLoader : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString TEXT = QStringLiteral("text");
    static inline const QString VARIABLES = QStringLiteral("variables");
    static constexpr qint64 kTimeoutMs = 15000;
    static constexpr qint64 kMaxBodyBytes = 4 * 1024 * 1024;
    static constexpr qint64 kReadBufferBytes = 64 * 1024;

    explicit URLLoader(QObject* parent = nullptr);
    ~URLLoader() override;

    QString dataFormat = TEXT;
    QVariant data;

    void load(const URLRequest& request);
    // Abandons a load in flight; nothing is reported for it.
    void close();
    bool loading() const { return !m_reply.isNull(); }
    // Bytes of the answer in flight held in memory: the body read so far and what
    // waits in the read buffer.
    qint64 bufferedBytes() const;

    // The URL without its user information, query and fragment, for texts and logs.
    static QString withoutQuery(const QString& url);

private:
    void onFinished(QNetworkReply* reply);
    // Takes what has arrived into the body; false (and the load abandoned) once it is too large.
    bool takeArrived(QNetworkReply* reply);
    void fail(const QString& reason);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QString m_shownUrl;
    Clock::TaskId m_timeout = 0;
    quint64 m_loadId = 0;
};

} // namespace rt
