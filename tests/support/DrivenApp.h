#pragma once
// The whole client under its driver, as a child process for end-to-end tests:
// `tavrino-probe app --control 0` with the client's settings, a private local
// store and config folder, and a loopback connection speaking the driver's
// JSON lines. Requests wait for their answer while the test's own event loop
// runs, so an in-process HttpStub keeps answering meanwhile.
//
//   TableSimProcess sim;            sim.start({});
//   DrivenApp app;                  app.start({sim.webHost()});
//   app.waitForScreen("LoginView");
//   app.type("name_txt", "demo001"); app.type("pass_txt", "demo01"); app.tap("okButton");
//   app.waitForScreen("DeskListView");
//   // or all of it and on to a table:
//   ASSERT_TRUE(app.enterTable("demo001", "demo01"));

#include <QJsonObject>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class DrivenApp
{
public:
    struct Options
    {
        QString webHost;
        QSize size{480, 800};
        int dpi = 240;
        QStringList extra; // further settings or options, e.g. "--config-url", URL
        // Device overrides: the platform code ("LNX", "AND", "IOS") and capabilities.
        QString platform;
        // A claimed touch screen gives the short start (no notice, two ticks); headless, the
        // device's own is none.
        enum class Touchscreen { Claimed, Denied, AsDevice };
        Touchscreen touchscreen = Touchscreen::Claimed;
        bool streamingVideo = true;
        // An X display (":N") to show the window on (--window); empty: headless.
        QString display;
    };

    DrivenApp();
    ~DrivenApp();
    DrivenApp(const DrivenApp&) = delete;
    DrivenApp& operator=(const DrivenApp&) = delete;

    bool start(const Options& options, QString* error = nullptr);
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // The client's process id (0 when it does not run), for measuring it from outside.
    qint64 processId() const { return m_process.processId(); }
    // Sends quit and waits for the exit code (-1 when it had to be killed).
    int quit();
    // Waits for the process to end by itself (an exit from the application); its exit code or -1.
    int waitForExit(int timeoutMs = 10000);

    // One request and its answer; an empty object when none came in time.
    QJsonObject send(const QJsonObject& request, int timeoutMs = 10000);
    QJsonObject state() { return send({{"cmd", "state"}}); }
    QJsonObject tap(const QString& name) { return send({{"cmd", "tap"}, {"name", name}}); }
    QJsonObject tapPath(const QString& path) { return send({{"cmd", "tap"}, {"path", path}}); }
    QJsonObject type(const QString& name, const QString& text)
    {
        return send({{"cmd", "type"}, {"name", name}, {"text", text}});
    }
    QJsonObject key(const QString& key) { return send({{"cmd", "key"}, {"key", key}}); }
    QJsonObject png(const QString& file) { return send({{"cmd", "png"}, {"file", file}}); }

    // Polls the state until pred holds; the last state in *last.
    bool waitFor(const std::function<bool(const QJsonObject&)>& pred, int timeoutMs = 15000,
                 QJsonObject* last = nullptr);
    // The screen of that class is shown and no slide is running.
    bool waitForScreen(const QString& screen, int timeoutMs = 15000);
    // From the login screen: logs in as user and taps the table's tile, up to the game screen.
    ::testing::AssertionResult enterTable(const QString& user, const QString& password,
                                          const QString& tile = QStringLiteral("tileA"));

    // The topmost visible item of that name in a state, or an empty object.
    static QJsonObject item(const QJsonObject& state, const QString& name);
    static QJsonArray popups(const QJsonObject& state);

    // The local store folder of this run (the store "vrell" is vrell.ini there).
    QString storeFolder() const;
    QString log();

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QTcpSocket m_socket;
    QString m_log;
};
