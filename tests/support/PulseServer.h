#pragma once
// A real PulseAudio server for sound tests: a private daemon whose only output
// is a null sink ("speaker"), reachable by a socket in a folder of its own, and
// what the sink plays recorded from its monitor with parec. A client finds it
// through PULSE_SERVER (environment()). The test can stall the server (SIGSTOP),
// let it go on (SIGCONT) or kill it, as a device or a desktop session would.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

class PulseServer
{
public:
    // The recording's format: what the sink plays, mixed down to one channel.
    static constexpr int kRate = 44100;

    PulseServer();
    // Ends the recording and the server (by its pid).
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Whether pulseaudio and parec are installed.
    static bool installed();

    // Starts the daemon and waits until it answers; false with the reason in error.
    bool start(QString* error);
    // The server's address ("unix:/.../native"), for PULSE_SERVER.
    QString address() const;
    // The given environment with PULSE_SERVER set to this server.
    QProcessEnvironment
    environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;
    // Sets PULSE_SERVER in this process's environment, so that children and the
    // process itself play to this server.
    void exportAddress() const;

    void stall();
    void resume();
    void kill();
    qint64 pid() const { return m_daemon.processId(); }

    struct Recording
    {
        QByteArray samples; // signed 16-bit, mono, kRate per second
        // When the first sample was played, in milliseconds since the epoch: parec takes
        // a while to start, so this is worked out from when its samples arrived.
        qint64 firstSampleMs = 0;
    };

    // Starts recording the speaker and returns once its samples arrive; a new
    // recording replaces the last one.
    bool startRecording(QString* error);
    Recording stopRecording();

    // The daemon's own log (stderr).
    QString log() const;

private:
    void signal(int signo);

    QTemporaryDir m_dir;
    QProcess m_daemon;
    // parec runs on a thread of its own that notes when each piece of samples arrives.
    std::unique_ptr<QThread> m_recorder;
    std::atomic<bool> m_stopRecording{false};
    Recording m_recording;
};
