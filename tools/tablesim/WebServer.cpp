/*
 * Serves the client's start-up configuration, credential check and table configuration over a
 * small HTTP/1 server on the loopback address. onNewConnection() gathers each request head, checks
 * its first line and passes method and target to respond(), which picks the answer without
 * touching the socket. serialize() then makes the bytes, and the connection closes after one
 * response. The URLs and ports inside the answers come from m_settings, so setSettings() has to
 * run before clients are served.
 */
#include "WebServer.h"

#include "Accounts.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamWriter>

#include <memory>

namespace tablesim {

Q_LOGGING_CATEGORY(lcWeb, "tablesim.web")

namespace {
const QByteArray kTextType = "text/plain; charset=utf-8";
const QByteArray kXmlType = "application/xml; charset=utf-8";

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

// Content-Length gives the body's size in bytes even when the body is left out, which is what a
// HEAD answer should carry. "Connection: close" matches the handler, which ends the connection
// after this response.
QByteArray serialize(const WebServer::Response& r, bool withBody)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reasonOf(r.status) + "\r\n";
    out += "Content-Type: " + r.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (withBody)
        out += r.body;
    return out;
}

WebServer::Response text(int status, const QString& body)
{
    return {status, kTextType, body.toUtf8()};
}

// Escapes "=" and "&" among others, so a value cannot break the key=value&key=value text: "a=b&c"
// becomes "a%3Db%26c". The result is pure ASCII, hence fromLatin1.
QString formValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

WebServer::WebServer(const Accounts& accounts, QList<TableSetup> tables, QObject* parent)
    : QObject(parent), m_accounts(accounts), m_tables(std::move(tables))
{
    connect(&m_server, &QTcpServer::newConnection, this, &WebServer::onNewConnection);
}

WebServer::~WebServer() = default;

// Binds to the IPv4 loopback address, so other machines cannot connect. On failure *error names
// the port, if the caller passed a string.
bool WebServer::listen(quint16 port, QString* error)
{
    if (m_server.listen(QHostAddress::LocalHost, port))
        return true;
    if (error)
        *error = QStringLiteral("HTTP port %1: %2").arg(port).arg(m_server.errorString());
    return false;
}

QString WebServer::baseUrl() const
{
    return QStringLiteral("http://%1:%2").arg(m_settings.host).arg(port());
}

QString WebServer::configText() const
{
    const QString base = baseUrl();
    QList<std::pair<QString, QString>> pairs{
        {QStringLiteral("android_market"), QString::fromLatin1(kMarketUrl)},
        {QStringLiteral("android_download"), base + QLatin1String(kDownloadPath)},
        {QStringLiteral("desk_cfg_url"), base + QLatin1String(kDeskConfigPath)},
        {QStringLiteral("login_url"), base + QLatin1String(kLoginPath)},
        {QStringLiteral("account_url"), base + QLatin1String(kAccountPath)},
    };
    // Optional keys are left out when not set, so the client keeps its own values.
    const QList<std::pair<QString, QString>> optional{
        {QStringLiteral("review_version"), m_settings.reviewVersion},
        {QStringLiteral("review_username"), m_settings.reviewUsername},
        {QStringLiteral("review_password"), m_settings.reviewPassword},
        {QStringLiteral("v_android"), m_settings.versionAndroid},
        {QStringLiteral("v_ios"), m_settings.versionIos},
    };
    for (const auto& pair : optional)
        if (!pair.second.isEmpty())
            pairs.append(pair);
    QStringList parts;
    for (const auto& [key, value] : pairs)
        parts << key + QLatin1Char('=') + formValue(value);
    return parts.join(QLatin1Char('&'));
}

QString WebServer::videoUrl(const QString& host, quint16 port, const QString& table, int line,
                            bool highQuality, int camera)
{
    return QStringLiteral("rtmp://%1:%2/live/%3-%4-%5-%6")
        .arg(host)
        .arg(port)
        .arg(table)
        .arg(line)
        .arg(highQuality ? QStringLiteral("hq") : QStringLiteral("lq"))
        .arg(camera);
}

QString WebServer::deskConfigXml(const TableSetup& table) const
{
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("config"));
    xml.writeStartElement(QStringLiteral("serverConfig"));
    // An empty element takes the attributes written straight after it, until the next element
    // begins. It needs no writeEndElement(), so the three calls below close serverConfig,
    // vdeioConfig and config.
    xml.writeEmptyElement(QStringLiteral("serverSocket"));
    xml.writeAttribute(QStringLiteral("address"), m_settings.host);
    xml.writeAttribute(QStringLiteral("port"), QString::number(m_settings.roomPort));
    xml.writeEmptyElement(QStringLiteral("hallSocket"));
    xml.writeAttribute(QStringLiteral("address"), m_settings.host);
    xml.writeAttribute(QStringLiteral("port"), QString::number(m_settings.hallPort));
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("gameConfig"));
    xml.writeAttribute(QStringLiteral("game_id"), table.gameId);
    xml.writeAttribute(QStringLiteral("server_id"), table.serverId);
    xml.writeAttribute(QStringLiteral("desk_id"), table.deskId);
    xml.writeStartElement(QStringLiteral("vdeioConfig"));
    // One element of each kind per line, in line order: high/low quality × camera 1/2.
    const struct
    {
        const char* element;
        bool highQuality;
        int camera;
    } kinds[] = {{"video", true, 1}, {"video2", true, 2}, {"videoL1", false, 1}, {"videoL2", false, 2}};
    for (int line = 1; line <= kVideoLines; ++line) {
        for (const auto& kind : kinds) {
            xml.writeEmptyElement(QString::fromLatin1(kind.element));
            xml.writeAttribute(QStringLiteral("url"),
                               videoUrl(m_settings.host, m_settings.rtmpPort, table.label, line,
                                        kind.highQuality, kind.camera));
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Depends only on the arguments, the settings, the accounts and the tables. The method is checked
// first, then the form of the target, then the path; paths are compared without regard to case,
// and an unknown one gets 404.
WebServer::Response WebServer::respond(const QByteArray& method, const QByteArray& target) const
{
    if (method != "GET" && method != "HEAD")
        return text(405, QStringLiteral("only GET is served\n"));
    if (!target.startsWith('/'))
        return text(400, QStringLiteral("bad request target\n"));
    const qsizetype q = target.indexOf('?');
    // The target is split at the first raw "?" before decoding, so an escaped %3F stays part of
    // the path.
    const QString path = QUrl::fromPercentEncoding(target.left(q < 0 ? target.size() : q));
    QByteArray rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
    // Must come before decoding: "a+b" turns into "a b", while a real plus sent as %2B is kept.
    rawQuery.replace('+', "%20"); // form encoding writes a blank as +
    const QUrlQuery query(QString::fromLatin1(rawQuery));
    // A missing key gives an empty string, and of a repeated key the first value counts.
    auto value = [&query](const char* key) {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    };

    if (path.compare(QLatin1String(kConfigPath), Qt::CaseInsensitive) == 0)
        return text(200, configText());

    // Both outcomes are answered with status 200; the body, 1 or 0, carries the verdict. Only the
    // id is logged, not the pwd value.
    if (path.compare(QLatin1String(kLoginPath), Qt::CaseInsensitive) == 0) {
        const QString id = value("id");
        const bool ok = m_accounts.checkPassword(id, value("pwd").toLatin1());
        qCInfo(lcWeb).noquote() << "credential check for" << id << (ok ? "accepted" : "refused");
        return text(200, ok ? QStringLiteral("1") : QStringLiteral("0"));
    }

    if (path.compare(QLatin1String(kDeskConfigPath), Qt::CaseInsensitive) == 0) {
        const QString gameId = value("gameid");
        const QString deskId = value("deskid");
        // The deskid parameter is compared with the label, such as "A", and not with the table's
        // own deskId, such as "D01". Both it and the game id must match exactly.
        for (const TableSetup& table : m_tables)
            if (table.label == deskId && table.gameId == gameId)
                return {200, kXmlType, deskConfigXml(table).toUtf8()};
        qCInfo(lcWeb).noquote() << "no table configuration for gameid" << gameId << "deskid" << deskId;
        return text(404, QStringLiteral("no such table\n"));
    }
    return text(404, QStringLiteral("not found\n"));
}

void WebServer::onNewConnection()
{
    // One signal may stand for several waiting clients, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // A refused socket is dropped before it is counted and before destroyed is connected, so
        // the count stays balanced.
        if (m_connections >= kMaxConnections) {
            qCWarning(lcWeb) << "refusing an HTTP client: already" << kMaxConnections << "connections";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        socket->setParent(this);
        // Counting down on destruction covers both the normal close and the timeout, whichever
        // deletes the socket.
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        // A head may arrive in several pieces, so its state must outlive one readyRead call. The
        // handler's captures share it, and it is freed with the connection.
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Runs once from the moment of accepting and is not restarted by incoming data, so it
        // limits the connection's whole life. With the socket as context, it lapses if the socket
        // is deleted earlier.
        QTimer::singleShot(m_idleTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, answered] {
            if (*answered) {
                socket->readAll();
                return;
            }
            // Reads at most one byte past the limit: with exactly kMaxRequestBytes and no blank
            // line the handler still waits, and one byte more brings the 431. The count stays
            // above zero, because a buffer over the limit is always answered in the same call.
            buffer->append(socket->read(kMaxRequestBytes + 1 - buffer->size()));
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            Response response;
            QByteArray method;
            if (end < 0) {
                if (buffer->size() <= kMaxRequestBytes)
                    return; // wait for the rest of the head
                response = text(431, QStringLiteral("request head too large\n"));
            } else {
                // "GET /x HTTP/1.1" splits into three parts; a doubled blank makes a fourth, empty
                // part and so a 400. Header lines are not looked at.
                const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
                if (line.size() != 3 || !line[2].startsWith("HTTP/1.")) {
                    response = text(400, QStringLiteral("bad request line\n"));
                } else {
                    // For a malformed request method stays empty, so the error text is sent as a
                    // body below.
                    method = line[0];
                    response = respond(method, line[1]);
                    // The query may hold a password digest: only the path goes to the log.
                    const qsizetype q = line[1].indexOf('?');
                    qCDebug(lcWeb).noquote()
                        << method << (q < 0 ? line[1] : line[1].left(q)) << response.status;
                }
            }
            *answered = true;
            buffer->clear();
            socket->readAll();
            socket->write(serialize(response, method != "HEAD"));
            // Closes only after the written response has gone out; the disconnected signal then
            // deletes the socket.
            socket->disconnectFromHost();
        });
    }
}

} // namespace tablesim
