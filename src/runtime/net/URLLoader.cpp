/*
 * Fetches one http or https URL at a time and ends the load with a complete event or an I/O error
 * event. load() first drops the previous load through close(), then ties the reply's signals and a
 * timeout to the new reply. The body gathers in m_body under a size cap, and onFinished() checks
 * the status and decodes it. Callbacks compare their reply with m_reply, so a replaced load stays
 * silent.
 */
#include "URLLoader.h"

#include "ErrorEvent.h"
#include "runtime/core/ErrorGuard.h"
#include "runtime/core/Timing.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <optional>
#include <utility>

namespace rt {

URLLoader::URLLoader(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

URLLoader::~URLLoader()
{
    close();
}

QString URLLoader::withoutQuery(const QString& url)
{
    // Cuts at whichever of '?' and '#' comes first; with neither, end stays -1 and the whole text
    // is kept.
    qsizetype end = url.indexOf(QLatin1Char('?'));
    const qsizetype hash = url.indexOf(QLatin1Char('#'));
    if (end < 0 || (hash >= 0 && hash < end))
        end = hash;
    QString shown = end < 0 ? url : url.left(end);
    // The user information ("user:password@") may hold a password too.
    const qsizetype scheme = shown.indexOf(QLatin1String("://"));
    if (scheme >= 0) {
        const qsizetype authority = scheme + 3;
        qsizetype authorityEnd = shown.indexOf(QLatin1Char('/'), authority);
        if (authorityEnd < 0)
            authorityEnd = shown.size();
        const qsizetype at = shown.lastIndexOf(QLatin1Char('@'), authorityEnd - 1);
        if (at >= authority)
            shown.remove(authority, at + 1 - authority);
    }
    return shown;
}

qint64 URLLoader::bufferedBytes() const
{
    return m_body.size() + (m_reply ? m_reply->bytesAvailable() : 0);
}

void URLLoader::close()
{
    // Makes an invalid-URL report still waiting in the event loop stale.
    ++m_loadId;
    clearTimeout(m_timeout);
    m_timeout = 0;
    m_body.clear();
    if (QNetworkReply* reply = m_reply.data()) {
        // Cleared and disconnected before abort(), which emits finished() itself and would
        // otherwise lead back into onFinished().
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void URLLoader::load(const URLRequest& request)
{
    close();
    data = QVariant();
    const QString full = request.fullUrl();
    m_shownUrl = withoutQuery(full);
    const QUrl url(full);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Reported from the loop, like any other failure, unless another load came first.
        const quint64 loadId = m_loadId;
        QMetaObject::invokeMethod(
            this,
            [this, loadId] {
                if (loadId == m_loadId)
                    fail(QStringLiteral("invalid URL"));
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest netRequest(url);
    QNetworkReply* reply = m_network->get(netRequest);
    m_reply = reply;
    // The network stops reading once this much waits unread: the server is held back, not buffered.
    reply->setReadBufferSize(kReadBufferBytes);
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (m_reply == reply)
            takeArrived(reply);
    });
    // An announced length above the cap fails before any of the body is read.
    QObject::connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64, qint64 total) {
        // An unknown length is given as -1 and passes here; takeArrived() then enforces the cap on
        // the bytes themselves.
        if (total > kMaxBodyBytes && m_reply == reply) {
            close();
            fail(QStringLiteral("answer too large"));
        }
    });
    // Set once per load and not renewed by arriving data, so it limits the whole transfer, however
    // steadily it runs.
    m_timeout = setTimeout(kTimeoutMs, this, [this, reply] {
        m_timeout = 0;
        if (m_reply != reply)
            return;
        close();
        fail(QStringLiteral("timed out"));
    });
}

bool URLLoader::takeArrived(QNetworkReply* reply)
{
    // Never more than one byte past the cap: enough to know it was passed.
    m_body += reply->read(kMaxBodyBytes + 1 - m_body.size());
    if (m_body.size() <= kMaxBodyBytes)
        return true;
    // m_shownUrl survives close(), so the error can still name the URL. The caller must not touch
    // the reply after a false result.
    close();
    fail(QStringLiteral("answer too large"));
    return false;
}

void URLLoader::onFinished(QNetworkReply* reply)
{
    if (m_reply != reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::optional<QString> failure;
    // A status of 0 means no HTTP answer came at all, so the network's own error text is used.
    if (status < 200 || status >= 300)
        failure = status ? QStringLiteral("HTTP status %1").arg(status) : reply->errorString();
    else if (reply->error() != QNetworkReply::NoError) // a 2xx whose transfer broke off
        failure = reply->errorString();
    else if (!takeArrived(reply)) // the rest of the body passed the cap
        return;
    // The load is fully put away before any event goes out, so a listener can call load() from its
    // handler without this call disturbing the new one.
    clearTimeout(m_timeout);
    m_timeout = 0;
    m_reply = nullptr;
    reply->deleteLater();
    const QByteArray body = std::exchange(m_body, {});
    if (failure) {
        fail(*failure);
        return;
    }
    const QString text = QString::fromUtf8(body);
    if (dataFormat == VARIABLES) {
        URLVariables variables;
        if (!variables.decode(text)) {
            fail(QStringLiteral("answer is not URL-encoded variables"));
            return;
        }
        data = QVariant::fromValue(variables);
    } else {
        data = text;
    }
    guardCall("URLLoader complete", [this] { dispatchEvent(COMPLETE); });
}

void URLLoader::fail(const QString& reason)
{
    const QString text = QStringLiteral("Error #2032: Stream Error. URL: %1 (%2)").arg(m_shownUrl, reason);
    guardCall("URLLoader ioError", [this, &text] {
        ErrorEvent event(IO_ERROR, false, false, text, 2032);
        dispatchEvent(event);
    });
}

} // namespace rt
