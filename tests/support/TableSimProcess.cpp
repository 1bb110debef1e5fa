/*
 * Runs the simulator as a child process and learns from its output where it listens. start()
 * collects standard output until the room line appears, then picks the web address and the two
 * ports out of it with regular expressions. Standard error is gathered separately by log(), and
 * requests() counts GET lines in it. stop() ends the child, and the destructor relies on it.
 */
#include "TableSimProcess.h"

#include <QRegularExpression>
#include <QTest>

TableSimProcess::TableSimProcess() = default;

TableSimProcess::~TableSimProcess()
{
    stop();
}

bool TableSimProcess::start(const Options& options, QString* error)
{
    QStringList args{"--seed",        QString::number(options.seed),
                     "--speed",       QString::number(options.speed),
                     "--bet-seconds", QString::number(options.betSeconds),
                     "--http-port",   "0",
                     "--hall-port",   "0",
                     "--room-port",   "0",
                     "--accounts",    QStringLiteral(TAVRINO_TABLESIM_ACCOUNTS)};
    if (options.rtmpPort)
        args << "--rtmp-port" << QString::number(options.rtmpPort);
    if (options.verbose)
        args << "--verbose";
    args << options.extra;
    m_process.start(QStringLiteral(TAVRINO_TABLESIM_BIN), args);
    if (!m_process.waitForStarted(10000)) {
        if (error)
            *error = "tavrino-tablesim did not start: " + m_process.errorString();
        return false;
    }
    static const QRegularExpression web(R"(start-up config\s+(http://127\.0\.0\.1:\d+))");
    static const QRegularExpression hall(R"(hall\s+127\.0\.0\.1:(\d+))");
    static const QRegularExpression room(R"(room\s+127\.0\.0\.1:(\d+))");
    // The wait also ends when the process exits, so an early death is reported at once and not
    // after ten seconds. That is why the patterns are checked again below.
    const bool ready = QTest::qWaitFor(
        [&] {
            // Output may come in pieces, so it is appended and the whole text is matched each
            // time.
            m_banner += QString::fromUtf8(m_process.readAllStandardOutput());
            return room.match(m_banner).hasMatch() || m_process.state() == QProcess::NotRunning;
        },
        10000);
    if (!ready || !web.match(m_banner).hasMatch() || !hall.match(m_banner).hasMatch() ||
        !room.match(m_banner).hasMatch()) {
        if (error)
            *error = "no banner from tavrino-tablesim: " + m_banner + log();
        return false;
    }
    m_webHost = web.match(m_banner).captured(1);
    m_hall = quint16(hall.match(m_banner).captured(1).toUInt());
    m_room = quint16(room.match(m_banner).captured(1).toUInt());
    return true;
}

void TableSimProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A child that ignores the polite request for three seconds is killed.
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString TableSimProcess::log()
{
    // Reading empties the process's buffer, so m_log keeps what earlier calls took out.
    m_log += QString::fromUtf8(m_process.readAllStandardError());
    return m_log;
}

int TableSimProcess::requests(const QString& path)
{
    // The path is escaped to match literally, and the status must follow it directly: "/a" does
    // not count "GET /a/b 200".
    const QRegularExpression line("GET " + QRegularExpression::escape(path) + R"(\s+\d{3})",
                                  QRegularExpression::CaseInsensitiveOption);
    int n = 0;
    for (auto it = line.globalMatch(log()); it.hasNext(); it.next())
        ++n;
    return n;
}
