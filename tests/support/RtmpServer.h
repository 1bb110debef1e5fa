#pragma once
// The local RTMP test server (scripts/rtmp-server) seen from a test: either the
// shared one that the CTest fixture started (its port in the file named by
// TAVRINO_RTMP_PORT_FILE, or a whole stream URL in TAVRINO_RTMP_URL), or a
// private one that a test starts for itself because it stops or freezes it.

#include <QString>

class RtmpServer
{
public:
    // The shared server's always-on stream URL; empty when none is running.
    static QString sharedStreamUrl();

    // Starts a private server on a free port; ok() tells whether it runs.
    RtmpServer();
    ~RtmpServer();
    RtmpServer(const RtmpServer&) = delete;
    RtmpServer& operator=(const RtmpServer&) = delete;

    bool ok() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // rtmp://127.0.0.1:PORT/test/pattern/main
    QString streamUrl() const;
    bool stop();
    bool pause();
    bool resume();

    static QString script();
    // Splits a stream URL at its last "/" into connection URL and stream name.
    static QString connectionPart(const QString& url) { return url.left(url.lastIndexOf('/')); }
    static QString namePart(const QString& url) { return url.mid(url.lastIndexOf('/') + 1); }

private:
    bool run(const QStringList& args, QString* output = nullptr) const;
    quint16 m_port = 0;
};
