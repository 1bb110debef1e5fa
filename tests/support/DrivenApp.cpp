/*
 * Launches the client, learns its port from stdout and then drives it by writing one JSON line per
 * request and reading one line back. start() has to succeed before the requests are of use, since
 * without a connection send() returns an empty object at once. The small request helpers go
 * through send(), and waitFor() asks for the state again and again until a condition holds.
 */
#include "DrivenApp.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

DrivenApp::DrivenApp() = default;

DrivenApp::~DrivenApp()
{
    if (running())
        quit();
}

bool DrivenApp::start(const Options& options, QString* error)
{
    // Adds the client's stderr to the reason. A process that did start is left running here and is
    // ended by the destructor.
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why + "\n" + log();
        return false;
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A private store and no user settings file.
    env.insert("XDG_DATA_HOME", m_home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    // A given display forces xcb and hides any Wayland session, so the window opens on that X
    // server. Without one, a platform already chosen in the environment is kept and offscreen is
    // the fallback.
    if (!options.display.isEmpty()) {
        env.insert("DISPLAY", options.display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("WAYLAND_DISPLAY");
    } else if (!env.contains("QT_QPA_PLATFORM")) {
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    m_process.setProcessEnvironment(env);
    QStringList args{"app",
                     "--control",
                     "0",
                     "--size",
                     QStringLiteral("%1x%2").arg(options.size.width()).arg(options.size.height()),
                     "--dpi",
                     QString::number(options.dpi)};
    if (!options.webHost.isEmpty())
        args << "--web-host" << options.webHost;
    if (!options.platform.isEmpty())
        args << "--platform" << options.platform;
    if (options.touchscreen == Options::Touchscreen::Claimed)
        args << "--touchscreen";
    else if (options.touchscreen == Options::Touchscreen::Denied)
        args << "--no-touchscreen";
    if (!options.streamingVideo)
        args << "--no-streaming-video";
    if (!options.display.isEmpty())
        args << "--window";
    args << options.extra;
    m_process.start(QStringLiteral(TAVRINO_PROBE_BIN), args);
    if (!m_process.waitForStarted(10000))
        return fail("tavrino-probe did not start: " + m_process.errorString());

    // The driver announces its port as the first line on stdout.
    QByteArray out;
    static const QRegularExpression listening(R"("port"\s*:\s*(\d+))");
    QRegularExpressionMatch match;
    const bool announced = QTest::qWaitFor(
        [&] {
            // Output can arrive in pieces, so it is gathered and searched again from its
            // beginning; a line holding "port": 40123 gives 40123.
            out += m_process.readAllStandardOutput();
            match = listening.match(QString::fromUtf8(out));
            return match.hasMatch() || !running();
        },
        15000);
    // The wait also ends when the process dies, so announced alone does not prove that a port was
    // found.
    if (!announced || !match.hasMatch())
        return fail("the driver did not announce its port: " + QString::fromUtf8(out));
    m_socket.connectToHost(QHostAddress::LocalHost, quint16(match.captured(1).toUInt()));
    if (!QTest::qWaitFor([&] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return fail("cannot connect to the driver: " + m_socket.errorString());
    return true;
}

QJsonObject DrivenApp::send(const QJsonObject& request, int timeoutMs)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return {};
    m_socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    m_socket.flush();
    // A dropped connection ends the wait early. canReadLine() is asked once more because a full
    // answer may have arrived just before the drop, as can happen with quit.
    if (!QTest::qWaitFor(
            [&] { return m_socket.canReadLine() || m_socket.state() != QAbstractSocket::ConnectedState; },
            timeoutMs) ||
        !m_socket.canReadLine())
        return {};
    return QJsonDocument::fromJson(m_socket.readLine()).object();
}

int DrivenApp::quit()
{
    // The answer is ignored; the end of the process is what counts. At worst this takes about 16
    // s: 3 s for the answer, 10 s for the exit and 3 s after the kill.
    send({{"cmd", "quit"}}, 3000);
    return waitForExit(10000);
}

int DrivenApp::waitForExit(int timeoutMs)
{
    // A crash gives -1 just as a kill does, because exitCode() means something only after a normal
    // exit.
    if (QTest::qWaitFor([&] { return !running(); }, timeoutMs))
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    m_process.kill();
    m_process.waitForFinished(3000);
    return -1;
}

bool DrivenApp::waitFor(const std::function<bool(const QJsonObject&)>& pred, int timeoutMs, QJsonObject* last)
{
    QJsonObject s;
    const bool ok = QTest::qWaitFor(
        [&] {
            // An unanswered request gives pred an empty object, so pred must cope with missing
            // keys. One poll may itself wait up to the 10 s of send().
            s = state();
            return pred(s);
        },
        timeoutMs);
    if (last)
        *last = s;
    return ok;
}

bool DrivenApp::waitForScreen(const QString& screen, int timeoutMs)
{
    // An empty state has an empty screen name and so does not match; a missing transition counts
    // as no slide.
    return waitFor(
        [&](const QJsonObject& s) { return s["screen"].toString() == screen && !s["transition"].toBool(); },
        timeoutMs);
}

::testing::AssertionResult DrivenApp::enterTable(const QString& user, const QString& password,
                                                 const QString& tile)
{
    // Each step waits for its screen before touching items on it. Answers to type() and tap() are
    // not checked, so a failed one shows up as the next screen not coming.
    if (!waitForScreen(QStringLiteral("LoginView")))
        return ::testing::AssertionFailure() << "no login screen\n" << log().toStdString();
    type(QStringLiteral("name_txt"), user);
    type(QStringLiteral("pass_txt"), password);
    tap(QStringLiteral("okButton"));
    if (!waitForScreen(QStringLiteral("DeskListView")))
        return ::testing::AssertionFailure() << "no table list after logging in as " << user.toStdString();
    tap(tile);
    if (!waitForScreen(QStringLiteral("GameView")))
        return ::testing::AssertionFailure() << "no game screen after tapping " << tile.toStdString();
    return ::testing::AssertionSuccess();
}

QJsonObject DrivenApp::item(const QJsonObject& state, const QString& name)
{
    QJsonObject found;
    for (const QJsonValue& v : state["items"].toArray()) {
        const QJsonObject o = v.toObject();
        // A later match replaces an earlier one unless that would swap a visible item for a hidden
        // one. Visible, hidden, visible gives the third; visible, hidden gives the first; two
        // hidden ones give the second.
        if (o["name"].toString() == name &&
            (found.isEmpty() || o["visible"].toBool() || !found["visible"].toBool()))
            found = o;
    }
    return found;
}

QJsonArray DrivenApp::popups(const QJsonObject& state)
{
    return state["popups"].toArray();
}

QString DrivenApp::storeFolder() const
{
    // Has to agree with the XDG_DATA_HOME that start() sets.
    return QDir(m_home.filePath("data")).filePath("tavrino");
}

QString DrivenApp::log()
{
    // Reading empties the process's buffer, so the text is added to m_log and each call returns
    // the whole log so far.
    m_log += QString::fromUtf8(m_process.readAllStandardError());
    return m_log;
}
