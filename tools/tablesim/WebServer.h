#pragma once

// The web service on 127.0.0.1: the start-up configuration text, the credential check
// and the table configuration XML. A minimal HTTP/1.1 server: GET only, one request per
// connection, request head limited to kMaxRequestBytes, at most kMaxConnections open at
// once (more are closed as they come, like the hall's and the room's), and a connection
// still open after its idle time closed: idle clients cannot use up the process's file
// descriptors and lock out the hall and the room.

#include "TableSetup.h"

#include <QObject>
#include <QTcpServer>

namespace tablesim {

class Accounts;

struct WebSettings
{
    QString host = QStringLiteral("127.0.0.1");
    quint16 hallPort = 0;
    quint16 roomPort = 0;
    quint16 rtmpPort = 0;
    QString gameId;
    QString reviewVersion;
    QString reviewUsername;
    QString reviewPassword;
    QString versionAndroid;
    QString versionIos;
};

class WebServer : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kMaxRequestBytes = 8192;
    static constexpr int kIdleTimeoutMs = 10000;
    static constexpr int kMaxConnections = 64;
    static constexpr int kVideoLines = 2;

    static constexpr const char* kConfigPath = "/WebApp/Mobile/txt/cfg.txt";
    static constexpr const char* kLoginPath = "/webapp/mobile/checkuser.aspx";
    static constexpr const char* kDeskConfigPath = "/webapp/mobile/gsgetinfo.aspx";
    static constexpr const char* kAccountPath = "/WebApp/Member.aspx";
    static constexpr const char* kDownloadPath = "/WebApp/Mobile/txt/Tavrino.apk";
    static constexpr const char* kMarketUrl = "market://search?q=pname:air.com.lumeric.vrell";

    WebServer(const Accounts& accounts, QList<TableSetup> tables, QObject* parent = nullptr);
    ~WebServer() override;

    // Ports and versions are known only once every server listens.
    void setSettings(const WebSettings& settings) { m_settings = settings; }
    bool listen(quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    QString baseUrl() const;
    void setIdleTimeoutMs(int ms) { m_idleTimeoutMs = ms; }
    int connectionCount() const { return m_connections; }

    struct Response
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };
    // The answer for one request target (path and query), as served over HTTP.
    Response respond(const QByteArray& method, const QByteArray& target) const;

    QString configText() const;
    QString deskConfigXml(const TableSetup& table) const;
    static QString videoUrl(const QString& host, quint16 port, const QString& table, int line,
                            bool highQuality, int camera);

private:
    void onNewConnection();

    const Accounts& m_accounts;
    QList<TableSetup> m_tables;
    WebSettings m_settings;
    QTcpServer m_server;
    int m_idleTimeoutMs = kIdleTimeoutMs;
    int m_connections = 0;
};

} // namespace tablesim
