#pragma once
// The table simulator (tavrino-tablesim) as a child process on free loopback
// ports, for end-to-end tests: its web host, hall and room ports from its banner,
// and its log (with verbose on, one line per web request: "GET <path> <status>").

#include <QProcess>
#include <QString>
#include <QStringList>

class TableSimProcess
{
public:
    struct Options
    {
        int seed = 7;
        int speed = 25;
        int betSeconds = 5;
        quint16 rtmpPort = 0; // the video server the table configuration names; 0: none
        bool verbose = true;
        QStringList extra; // further options, e.g. --review-version 1.0.0
    };

    TableSimProcess();
    ~TableSimProcess();
    TableSimProcess(const TableSimProcess&) = delete;
    TableSimProcess& operator=(const TableSimProcess&) = delete;

    // Starts it and waits for its banner; the reason in *error when it fails.
    bool start(const Options& options, QString* error = nullptr);
    void stop();

    // http://127.0.0.1:PORT, the value of the client's web-host setting.
    const QString& webHost() const { return m_webHost; }
    quint16 hallPort() const { return m_hall; }
    quint16 roomPort() const { return m_room; }
    // Everything it wrote to stderr so far.
    QString log();
    // How many logged web requests went to a path (case-insensitive).
    int requests(const QString& path);

private:
    QProcess m_process;
    QString m_banner;
    QString m_log;
    QString m_webHost;
    quint16 m_hall = 0;
    quint16 m_room = 0;
};
