/*
 * Controls a local RTMP server by running an external script with a command word and a port, and
 * waiting for it to end. The constructor takes the port from the script's output, and m_port then
 * also marks a running server: while it is 0, stop(), pause() and resume() return false without
 * running anything. sharedStreamUrl() stands apart and reads only the environment and a port file.
 */
#include "RtmpServer.h"

#include <QFile>
#include <QProcess>

namespace {
constexpr int kScriptTimeoutMs = 60000;

QString urlForPort(quint16 port)
{
    return QStringLiteral("rtmp://127.0.0.1:%1/test/pattern/main").arg(port);
}
} // namespace

QString RtmpServer::script()
{
    const QString fromEnv = qEnvironmentVariable("TAVRINO_RTMP_SERVER");
    return fromEnv.isEmpty() ? QStringLiteral(TAVRINO_SOURCE_DIR "/scripts/rtmp-server") : fromEnv;
}

QString RtmpServer::sharedStreamUrl()
{
    const QString url = qEnvironmentVariable("TAVRINO_RTMP_URL");
    if (!url.isEmpty())
        return url;
    QFile file(qEnvironmentVariable("TAVRINO_RTMP_PORT_FILE"));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // toUInt() gives 0 for text that is not a number, which leads to an empty URL.
    const quint16 port = quint16(file.readAll().trimmed().toUInt());
    return port ? urlForPort(port) : QString();
}

RtmpServer::RtmpServer()
{
    QString out;
    // Only the last line counts: "ready\n40123\n" would give port 40123.
    if (run({QStringLiteral("start"), QStringLiteral("auto")}, &out))
        m_port = quint16(out.trimmed().split('\n').last().toUInt());
}

RtmpServer::~RtmpServer()
{
    stop();
}

QString RtmpServer::streamUrl() const
{
    return urlForPort(m_port);
}

bool RtmpServer::stop()
{
    if (!m_port)
        return false;
    const bool done = run({QStringLiteral("stop"), QString::number(m_port)});
    // Cleared even when the script fails, so the destructor does not run it again.
    m_port = 0;
    return done;
}

bool RtmpServer::pause()
{
    return m_port && run({QStringLiteral("pause"), QString::number(m_port)});
}

bool RtmpServer::resume()
{
    return m_port && run({QStringLiteral("resume"), QString::number(m_port)});
}

bool RtmpServer::run(const QStringList& args, QString* output) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(script(), args);
    if (!process.waitForFinished(kScriptTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
