// tavrino-probe login --url URL --user NAME        (password from TAVRINO_PASSWORD)
// tavrino-probe desk-config --url URL --game ID --desk LABEL
// Run the credential check and the table configuration loader against a real
// service and print the outcome as JSON.

#include "ProbeCommands.h"
#include "ProbeOutput.h"

#include "Param.h"
#include "net/ConfigLoader.h"
#include "net/LoginLoader.h"
#include "utils/ResourceUtilImp.h"

#include "runtime/net/ErrorEvent.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {
// An rt::ErrorEvent carries its own text; for another event type the payload in data is turned
// into a string, which is empty when it has no string form.
QString errorText(rt::Event& e)
{
    const auto* error = e.as<rt::ErrorEvent>();
    return error ? error->text : e.data.toString();
}

QJsonValue number(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// Nests three levels: the outer array has one entry per video line, each line one entry per
// quality, each quality a pair of cameras. A line with two qualities becomes [[a0,a1],[b0,b1]].
// Without a loaded videocfg the result is an empty array, so the key is still printed.
QJsonArray videoTable()
{
    QJsonArray lines;
    if (!Param::videocfg)
        return lines;
    for (const VideoConfig::Line& line : Param::videocfg->list) {
        QJsonArray qualities;
        for (const auto& cameras : line)
            qualities.append(QJsonArray{cameras[0], cameras[1]});
        lines.append(qualities);
    }
    return lines;
}
} // namespace

QString loginUsage()
{
    return QStringLiteral("usage: TAVRINO_PASSWORD=... tavrino-probe login --url URL --user NAME\n"
                          "  the credential check at URL for NAME, the password taken from TAVRINO_PASSWORD");
}

QString deskConfigUsage()
{
    return QStringLiteral("usage: tavrino-probe desk-config --url URL --game ID --desk LABEL\n"
                          "  the table configuration of table LABEL (A to J) of game ID from URL");
}

int runLogin(const QStringList& args)
{
    const QString url = probe::option(args, "--url");
    const QString user = probe::option(args, "--user");
    if (url.isEmpty() || user.isEmpty())
        return probe::usage(loginUsage());
    // login() takes no address, so the URL has to be in Param before the call below.
    Param::LOGIN_URL = url;
    // The client's own texts, so the error text reads as on a device.
    ResourceUtilImp texts;
    // The registered pointer refers to a local object, so it is cleared again before this function
    // returns.
    ResourceUtil::setInstance(&texts);
    LoginLoader loader;
    // Failure is the default: the error handler leaves the code alone and the success handler sets
    // 0.
    int code = 1;
    QObject context;
    loader.addEventListener(LoginLoader::ON_LOGIN_SUCCESS, &context, [&](rt::Event&) {
        probe::printLine({{"type", "onLoginSuccess"}});
        code = 0;
        QCoreApplication::quit();
    });
    loader.addEventListener(LoginLoader::ON_LOGIN_ERROR, &context, [&](rt::Event& e) {
        probe::printLine({{"type", "onLoginError"}, {"text", errorText(e)}});
        QCoreApplication::quit();
    });
    loader.login(user, qEnvironmentVariable("TAVRINO_PASSWORD"));
    // Blocks until one of the two handlers calls quit(). They capture locals by reference, so the
    // loop has to end before those go out of scope.
    QCoreApplication::exec();
    ResourceUtil::setInstance(nullptr);
    return code;
}

int runDeskConfig(const QStringList& args)
{
    const QString url = probe::option(args, "--url");
    // The URL must have a value, while for --game and --desk the mere presence of the name is
    // enough.
    if (url.isEmpty() || !args.contains("--game") || !args.contains("--desk"))
        return probe::usage(deskConfigUsage());
    Param::DESK_CFG_URL = url;
    Param::GAME_ID = probe::option(args, "--game");
    Param::DESK_NAME = probe::option(args, "--desk");
    ConfigLoader loader;
    int code = 1;
    QObject context;
    loader.addEventListener(rt::URLLoader::COMPLETE, &context, [&](rt::Event&) {
        // The values are read from Param at the moment of COMPLETE, not from the event. The ports
        // go through number(), so one that is not finite shows as null.
        probe::printLine({{"type", "complete"},
                          {"SOCKET_IP", Param::SOCKET_IP},
                          {"SOCKET_PORT", number(Param::SOCKET_PORT)},
                          {"HALL_SOCKET_IP", Param::HALL_SOCKET_IP},
                          {"HALL_SOCKET_PORT", number(Param::HALL_SOCKET_PORT)},
                          {"GAME_ID", Param::GAME_ID},
                          {"SERVER_ID", Param::SERVER_ID},
                          {"DESK_ID", Param::DESK_ID},
                          {"videocfg", videoTable()}});
        code = 0;
        QCoreApplication::quit();
    });
    loader.addEventListener(rt::URLLoader::IO_ERROR, &context, [&](rt::Event& e) {
        probe::printLine({{"type", "ioError"}, {"text", errorText(e)}});
        QCoreApplication::quit();
    });
    loader.startLoad();
    QCoreApplication::exec();
    return code;
}
