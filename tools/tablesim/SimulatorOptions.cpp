/*
 * Turns the command line into a checked SimulatorOptions value. parse() declares the options, lets
 * QCommandLineParser split the arguments, then converts and range-checks the values one after
 * another, stopping at the first bad one. Errors and the help text leave by the same route, an
 * empty optional with the text in *error, so the caller needs *helpRequested to tell them apart.
 * Nothing is printed and the process is not ended here.
 */
#include "SimulatorOptions.h"

#include "DealerTable.h"

#include <QCommandLineParser>

#include <limits>

namespace tablesim {

// TableRunner divides a step's delay by the speed and hands the result to the timer as an int of
// milliseconds. At exactly this speed the longest step becomes the largest int, 2147483647 ms; any
// slower and it would overflow. If a longer dealer step is added, kLongestStepMs must grow with
// it.
const double SimulatorOptions::kMinSpeed =
    double(DealerTable::kLongestStepMs) / double(std::numeric_limits<int>::max());

namespace {
// Accepts 0 to 65535, so "65536", "-1" and an empty text are refused and leave out unchanged. Zero
// passes here; a caller that needs a real port has to test for it.
bool parsePort(const QString& text, quint16& out)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    out = quint16(value);
    return true;
}
} // namespace

std::optional<SimulatorOptions> SimulatorOptions::parse(const QStringList& arguments, QString* error,
                                                        bool* helpRequested)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A local stand-in for the table client's web service and game server (hall and room), "
                       "with a dealer at each of the tables A to J. Listens on 127.0.0.1 only."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    // The defaults are given to the parser as text, so an option left out runs through the same
    // conversion and checks as one that was typed.
    const QCommandLineOption http(QStringLiteral("http-port"),
                                  QStringLiteral("HTTP port of the web service (0: any free port)."),
                                  QStringLiteral("port"), QString::number(kDefaultHttpPort));
    const QCommandLineOption hall(QStringLiteral("hall-port"),
                                  QStringLiteral("Hall port (0: any free port)."), QStringLiteral("port"),
                                  QString::number(kDefaultHallPort));
    const QCommandLineOption room(QStringLiteral("room-port"),
                                  QStringLiteral("Room port (0: any free port)."), QStringLiteral("port"),
                                  QString::number(kDefaultRoomPort));
    const QCommandLineOption rtmp(
        QStringLiteral("rtmp-port"),
        QStringLiteral("Port of the RTMP video server the table configuration names."),
        QStringLiteral("port"), QString::number(kDefaultRtmpPort));
    // There is no default here: a missing option yields an empty path, which Simulator::start()
    // replaces with the built-in one.
    const QCommandLineOption accounts(
        QStringLiteral("accounts"), QStringLiteral("Accounts file: name password balance [refusal] a line."),
        QStringLiteral("file"));
    const QCommandLineOption bet(QStringLiteral("bet-seconds"), QStringLiteral("Betting time of each hand."),
                                 QStringLiteral("seconds"), QString::number(kDefaultBetSeconds));
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   QStringLiteral("Time-scale factor of the dealers (10: ten times faster)."),
                                   QStringLiteral("factor"), QStringLiteral("1"));
    // Without a default, isSet() below can tell a missing seed from a given one.
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the shoes (default: random)."),
                                  QStringLiteral("number"));
    const QCommandLineOption reviewVersion(QStringLiteral("review-version"),
                                           QStringLiteral("review_version of the start-up configuration."),
                                           QStringLiteral("version"));
    const QCommandLineOption reviewUser(QStringLiteral("review-username"),
                                        QStringLiteral("review_username of the start-up configuration."),
                                        QStringLiteral("name"));
    const QCommandLineOption reviewPassword(QStringLiteral("review-password"),
                                            QStringLiteral("review_password of the start-up configuration."),
                                            QStringLiteral("password"));
    const QCommandLineOption vAndroid(QStringLiteral("version-android"),
                                      QStringLiteral("Published Android version (v_android)."),
                                      QStringLiteral("version"));
    const QCommandLineOption vIos(QStringLiteral("version-ios"),
                                  QStringLiteral("Published iOS version (v_ios)."),
                                  QStringLiteral("version"));
    const QCommandLineOption verbose({QStringLiteral("v"), QStringLiteral("verbose")},
                                     QStringLiteral("Log every hand and request."));
    parser.addOptions({help, http, hall, room, rtmp, accounts, bet, speed, seed, reviewVersion, reviewUser,
                       reviewPassword, vAndroid, vIos, verbose});

    // Stores the text if the caller wants it and returns nullopt, which converts to parse()'s
    // empty result, so each check can end in one return statement.
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return std::nullopt;
    };
    // parse() only reports a bad option, where the parser's process() would print a message and
    // exit.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Tested ahead of the value checks, so --help works even beside a bad port. An unknown option
    // has already failed above.
    if (parser.isSet(help)) {
        if (helpRequested)
            *helpRequested = true;
        return fail(parser.helpText());
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()));

    SimulatorOptions o;
    if (!parsePort(parser.value(http), o.httpPort) || !parsePort(parser.value(hall), o.hallPort) ||
        !parsePort(parser.value(room), o.roomPort))
        return fail(QStringLiteral("a port must be a number from 0 to 65535"));
    // The video server runs apart: the table configuration must name its real port.
    if (!parsePort(parser.value(rtmp), o.rtmpPort) || o.rtmpPort == 0)
        return fail(QStringLiteral("--rtmp-port must be a number from 1 to 65535"));
    o.accountsFile = parser.value(accounts);
    bool ok = false;
    // toInt() refuses fractions such as "1.5" as well as plain text, so the range test sees whole
    // seconds only.
    o.betSeconds = parser.value(bet).toInt(&ok);
    if (!ok || o.betSeconds < 1 || o.betSeconds > kMaxBetSeconds)
        return fail(QStringLiteral("--bet-seconds must be from 1 to %1").arg(kMaxBetSeconds));
    o.speed = parser.value(speed).toDouble(&ok);
    // The negated comparison also catches NaN, for which every ordering test is false; a plain
    // o.speed <= 0.0 would let it through. Infinity fails the upper bound.
    if (!ok || !(o.speed > 0.0) || o.speed > kMaxSpeed)
        return fail(QStringLiteral("--speed must be above 0 and at most %1").arg(kMaxSpeed));
    if (o.speed < kMinSpeed)
        return fail(QStringLiteral("--speed must be at least %1: slower, a dealer's delay cannot be timed")
                        .arg(kMinSpeed));
    // The seed stays unset unless given, so that 0 remains a usable seed and Simulator picks a
    // random one only when the option is missing.
    if (parser.isSet(seed)) {
        const quint64 value = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return fail(QStringLiteral("--seed must be a whole number"));
        o.seed = value;
    }
    // Options left out give empty strings here, and WebServer::configText() then omits their keys.
    // An explicitly empty value has the same effect.
    o.reviewVersion = parser.value(reviewVersion);
    o.reviewUsername = parser.value(reviewUser);
    o.reviewPassword = parser.value(reviewPassword);
    o.versionAndroid = parser.value(vAndroid);
    o.versionIos = parser.value(vIos);
    o.verbose = parser.isSet(verbose);
    return o;
}

} // namespace tablesim
