/*
 * Runs a private pulseaudio daemon as a child process and records what its null sink plays.
 * start() launches the daemon and polls it with pactl until it answers, and must succeed before a
 * recording can. startRecording() then runs parec on a worker thread that fills m_recording until
 * m_stopRecording is set. The calling thread touches m_recording only before that thread starts or
 * after it has been joined, so the recording needs no lock.
 */
#include "PulseServer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <limits>
#include <sys/prctl.h>
#include <utility>

namespace {
// This limit applies to each wait separately: start() may spend it once on launching the daemon
// and again on polling it.
constexpr int kStartMs = 10000;
constexpr int kStopMs = 3000;
} // namespace

PulseServer::PulseServer() = default;

PulseServer::~PulseServer()
{
    // The recording ends first because its thread uses this object's members and reads from the
    // daemon.
    if (m_recorder)
        stopRecording();
    if (m_daemon.state() != QProcess::NotRunning) {
        resume(); // a stopped process cannot act on SIGTERM
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(kStopMs)) {
            m_daemon.kill();
            m_daemon.waitForFinished(kStopMs);
        }
    }
}

bool PulseServer::installed()
{
    // All three programs are needed: the daemon itself, parec for recording, and pactl, with which
    // start() asks whether the server answers.
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty();
}

bool PulseServer::start(QString* error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // Everything the daemon keeps lies in its own folder; nothing of a desktop session is used.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* key : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        env.insert(QString::fromLatin1(key), m_dir.path());
    for (const char* key : {"PULSE_SERVER", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(key));
    m_daemon.setProcessEnvironment(env);
    // To a file: a pipe nobody reads while a test waits would fill and stall the server.
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.setStandardOutputFile(m_dir.filePath(QStringLiteral("daemon.log")));
    // A test that crashes or is killed must not leave its server behind.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // With -n the daemon skips its default start-up script, so the two modules given by -L are
    // what it is told to load. Without daemonizing it remains this object's direct child, and
    // processId() is the pid that signal() needs. An idle time of -1 keeps it running while no
    // client is connected.
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disallow-exit=yes"), QStringLiteral("--no-cpu-limit=yes"),
                    QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                    QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
                    QStringLiteral("module-null-sink sink_name=speaker rate=%1").arg(kRate),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1")
                        .arg(m_dir.filePath(QStringLiteral("native")))});
    if (!m_daemon.waitForStarted(kStartMs)) {
        *error = QStringLiteral("pulseaudio did not start: ") + m_daemon.errorString();
        return false;
    }
    // A started process does not yet listen on its socket, so pactl is tried about every 50 ms
    // until it exits with code 0.
    QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("-s"), address(), QStringLiteral("info")});
        if (info.waitForFinished(kStartMs) && info.exitStatus() == QProcess::NormalExit &&
            info.exitCode() == 0)
            return true;
        // A daemon that has ended will not answer any more, so the loop stops early and its log
        // becomes the error.
        if (m_daemon.state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    *error = QStringLiteral("pulseaudio does not answer:\n") + log();
    return false;
}

QString PulseServer::address() const
{
    // This path must match the socket argument that start() gives the protocol module.
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QProcessEnvironment PulseServer::environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("PULSE_SERVER"), address());
    return base;
}

void PulseServer::exportAddress() const
{
    qputenv("PULSE_SERVER", address().toLocal8Bit());
}

void PulseServer::signal(int signo)
{
    // processId() is 0 when nothing runs, and kill() with pid 0 would signal the test's whole
    // process group.
    if (m_daemon.state() != QProcess::NotRunning)
        ::kill(pid_t(m_daemon.processId()), signo);
}

void PulseServer::stall()
{
    signal(SIGSTOP);
}

void PulseServer::resume()
{
    signal(SIGCONT);
}

void PulseServer::kill()
{
    // SIGKILL also ends a server that stall() has stopped. The wait lets QProcess notice the end,
    // so that state() is up to date afterwards.
    signal(SIGKILL);
    m_daemon.waitForFinished(kStopMs);
}

bool PulseServer::startRecording(QString* error)
{
    if (m_recorder)
        stopRecording();
    m_recording = {};
    m_stopRecording = false;
    // Shared with the thread, which outlives this call: 1 samples arrive, -1 failed.
    auto started = std::make_shared<std::atomic<int>>(0);
    // The thread writes this text before it sets started to -1, so a reader that has seen -1 can
    // read it.
    auto failure = std::make_shared<QString>();
    m_recorder.reset(QThread::create([this, started, failure] {
        QProcess parec;
        parec.setProcessEnvironment(environment());
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--server=") + address(), QStringLiteral("--device=speaker.monitor"),
                     QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                     QStringLiteral("--latency-msec=20")});
        if (!parec.waitForStarted(kStartMs)) {
            *failure = QStringLiteral("parec did not start: ") + parec.errorString();
            *started = -1;
            return;
        }
        // Starting at the maximum lets the first arrival set the value, whatever it is.
        qint64 firstMs = std::numeric_limits<qint64>::max();
        while (!m_stopRecording) {
            // The short wait bounds how long a set m_stopRecording goes unnoticed while no samples
            // arrive.
            if (!parec.waitForReadyRead(50))
                continue;
            // Two bytes make a sample, so 88200 bytes are 44100 samples or 1000 ms; arriving at
            // 5000 they put the start at 4000. If 132300 bytes (1500 ms) are there at 5600, that
            // gives 4100, and the minimum stays 4000.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            m_recording.samples += parec.readAllStandardOutput();
            // The earliest start that fits every arrival: a piece is never early, only late.
            firstMs = std::min(firstMs, now - qint64(m_recording.samples.size() / 2) * 1000 / kRate);
            m_recording.firstSampleMs = firstMs;
            *started = 1;
        }
        parec.terminate();
        if (!parec.waitForFinished(kStopMs))
            parec.kill();
        parec.waitForFinished(kStopMs);
    }));
    m_recorder->start();
    // Sounds played from now on are in the recording.
    QDeadlineTimer deadline(kStartMs);
    while (*started == 0 && !deadline.hasExpired())
        QThread::msleep(5);
    // Covers both a reported failure (-1) and a timeout (0). After a timeout the thread may still
    // be running, so it is told to stop and joined before failure is read.
    if (*started <= 0) {
        m_stopRecording = true;
        m_recorder->wait();
        m_recorder.reset();
        *error = failure->isEmpty() ? QStringLiteral("parec records nothing") : *failure;
        return false;
    }
    return true;
}

PulseServer::Recording PulseServer::stopRecording()
{
    if (!m_recorder)
        return {};
    m_stopRecording = true;
    // Only after this join may the samples be taken, since the thread appends to them until it
    // ends.
    m_recorder->wait();
    m_recorder.reset();
    return std::exchange(m_recording, {});
}

QString PulseServer::log() const
{
    // The file can be read while the daemon still writes to it; the result is empty when it cannot
    // be opened.
    QFile file(m_dir.filePath(QStringLiteral("daemon.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}
