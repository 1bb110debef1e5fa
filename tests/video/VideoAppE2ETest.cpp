// The video band in the whole client under its driver, at a simulator table
// whose video server is the RTMP test server: moving pictures, a camera switch
// that changes the stream, and, with the video server stopped, the question
// and then the dealer dealing the simulator's own cards.

#include "support/DrivenApp.h"
#include "support/RtmpServer.h"
#include "support/TableSimProcess.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

const QString kUser = QStringLiteral("player1");
const QString kPassword = QStringLiteral("secret1");
constexpr int kWaitMs = 30000;

QString artifact(const QString& name)
{
    QDir().mkpath(QStringLiteral(TAVRINO_ARTIFACTS_DIR "/video"));
    return QStringLiteral(TAVRINO_ARTIFACTS_DIR "/video/") + name + ".png";
}

QRectF rectOf(const QJsonObject& item)
{
    const QJsonArray r = item["rect"].toArray();
    return r.size() == 4 ? QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble())
                         : QRectF();
}

// Mean grey-level difference of one part of two screenshots.
double difference(const QImage& a, const QImage& b, const QRect& part)
{
    double sum = 0;
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x, ++n)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return n ? sum / n : 0;
}

// Where the test server writes a stream's name on its picture, inside the picture's rectangle.
QRect nameBox(const QRectF& picture)
{
    const qreal k = picture.width() / 640;
    return QRectF(picture.center().x() - 100 * k, picture.bottom() - 64 * k, 200 * k, 50 * k).toRect();
}

// How many pixels of the name's white letters one screenshot has where the other has none:
// the letters stand still while the picture behind them moves.
int letterChange(const QImage& a, const QImage& b, const QRect& box)
{
    const auto white = [](QRgb p) { return qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) > 220; };
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += white(a.pixel(x, y)) != white(b.pixel(x, y));
    return n;
}

// The cards the dealer shows: place ("x1".."z3") to the rank frame of its card.
std::map<QString, int> dealerCards(const QJsonObject& state)
{
    static const QRegularExpression place(QStringLiteral("/DealerMC/([xz][123])/num1_mc$"));
    std::map<QString, int> out;
    for (const QJsonValue& v : state["items"].toArray()) {
        const QJsonObject o = v.toObject();
        const QRegularExpressionMatch m = place.match(o["path"].toString());
        if (m.hasMatch() && o["visible"].toBool())
            out[m.captured(1)] = o["frame"].toInt();
    }
    return out;
}

// Baccarat points of one side's cards, from their rank frames (1 ace .. 13 king).
int points(const std::map<QString, int>& cards, QChar side)
{
    int sum = 0;
    for (const auto& [slot, frame] : cards)
        if (slot.at(0) == side)
            sum += frame <= 9 ? frame : 0;
    return sum % 10;
}

class VideoAppE2ETest : public ::testing::Test
{
protected:
    void startSim(quint16 rtmpPort, int speed)
    {
        TableSimProcess::Options options;
        options.rtmpPort = rtmpPort;
        options.speed = speed;
        ASSERT_NE(options.rtmpPort, 0) << "no RTMP test server";
        QString error;
        ASSERT_TRUE(sim.start(options, &error)) << error.toStdString();
    }
    void enterTable()
    {
        DrivenApp::Options options;
        options.webHost = sim.webHost();
        options.extra = QStringList{"--languages", "en-US"};
        QString error;
        ASSERT_TRUE(app.start(options, &error)) << error.toStdString();
        ASSERT_TRUE(app.waitForScreen("LoginView")) << app.log().toStdString();
        app.type("name_txt", kUser);
        app.type("pass_txt", kPassword);
        app.tap("okButton");
        ASSERT_TRUE(app.waitForScreen("DeskListView"));
        app.tap("tileA");
        ASSERT_TRUE(app.waitForScreen("GameView"));
        // At the table: the busy dialog has gone and the title shows a shoe and hand.
        static const QRegularExpression shoeHand(QStringLiteral("^\\d{3,}-\\d{4,}$"));
        ASSERT_TRUE(app.waitFor(
            [](const QJsonObject& s) {
                return DrivenApp::popups(s).isEmpty() &&
                       shoeHand.match(DrivenApp::item(s, "round_txt")["text"].toString()).hasMatch();
            },
            kWaitMs))
            << app.log().toStdString();
    }
    // Waits until the band has shown count frames more than it had.
    bool framesGrowBy(double count, QJsonObject* state = nullptr)
    {
        const double start = DrivenApp::item(app.state(), "picture")["framesShown"].toDouble();
        return app.waitFor(
            [&](const QJsonObject& s) {
                const QJsonObject picture = DrivenApp::item(s, "picture");
                return picture["visible"].toBool() && picture["framesShown"].toDouble() >= start + count;
            },
            kWaitMs, state);
    }
    QImage screenshot(const QString& name)
    {
        const QString file = artifact(name);
        app.png(file);
        return QImage(file);
    }

    TableSimProcess sim;
    DrivenApp app;
};

TEST_F(VideoAppE2ETest, LivePicturesMoveAndAnotherCameraIsAnotherStream)
{
    const QString shared = RtmpServer::sharedStreamUrl();
    if (shared.isEmpty())
        GTEST_SKIP() << "no RTMP server (run through ctest)";
    startSim(quint16(QUrl(shared).port()), 1);
    enterTable();
    QJsonObject state;
    ASSERT_TRUE(framesGrowBy(5, &state)) << app.log().toStdString();
    const QRectF picture = rectOf(DrivenApp::item(state, "picture"));
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_FALSE(DrivenApp::item(state, "dealer_mc")["visible"].toBool());

    // Moving pictures: two screenshots a moment apart differ in the picture.
    const QImage first = screenshot(QStringLiteral("app_live"));
    ASSERT_TRUE(framesGrowBy(10));
    const QImage second = screenshot(QStringLiteral("app_live_later"));
    EXPECT_GT(difference(first, second, picture.toRect()), 2.0);
    const int sameStream = letterChange(first, second, nameBox(picture));

    // Camera 2 in the video settings: the picture carries the other stream's name.
    app.tap("settingBtn");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return !DrivenApp::popups(s).isEmpty(); }));
    app.tap("camera2");
    app.tap("okButton");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return DrivenApp::popups(s).isEmpty(); }));
    // The new stream connects over the network: look until its name shows.
    int changed = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            changed = letterChange(second, screenshot(QStringLiteral("app_camera2")), nameBox(picture));
            return changed > sameStream + 40;
        },
        kWaitMs))
        << "same stream: " << sameStream << " changed letters, after the switch: " << changed;
    EXPECT_TRUE(framesGrowBy(5)) << "the new stream moves";
}

TEST_F(VideoAppE2ETest, WithTheVideoServerStoppedTheDealerDealsTheSimulatorsCards)
{
    RtmpServer video;
    ASSERT_TRUE(video.ok() || qEnvironmentVariableIsEmpty("TAVRINO_RTMP_PORT_FILE"));
    if (!video.ok())
        GTEST_SKIP() << "cannot start a private RTMP server";
    startSim(video.port(), 4);
    enterTable();
    ASSERT_TRUE(framesGrowBy(3)) << app.log().toStdString();
    ASSERT_TRUE(video.stop());

    // Four reconnects later the question; yes: the dealer.
    QJsonObject state;
    ASSERT_TRUE(app.waitFor(
        [](const QJsonObject& s) {
            const QJsonArray popups = DrivenApp::popups(s);
            return !popups.isEmpty() &&
                   popups.last().toObject()["message"].toString().startsWith("Your speed of internet");
        },
        kWaitMs, &state))
        << app.log().toStdString();
    screenshot(QStringLiteral("app_question"));
    app.tap("yesBtn");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) {
        return DrivenApp::popups(s).isEmpty() && DrivenApp::item(s, "dealer_mc")["visible"].toBool();
    }));

    // A whole hand on the dealer's table, checked against the simulator's result for it.
    static const QRegularExpression shoeHand(QStringLiteral("^(\\d+)-(\\d+)$"));
    bool checked = false;
    for (int attempt = 0; attempt < 3 && !checked; ++attempt) {
        // Wait for the cards of a hand (both sides at least two), then for its result.
        std::map<QString, int> cards;
        QString round;
        ASSERT_TRUE(app.waitFor(
            [&](const QJsonObject& s) {
                cards = dealerCards(s);
                round = DrivenApp::item(s, "round_txt")["text"].toString();
                return cards.count("x1") && cards.count("x2") && cards.count("z1") && cards.count("z2");
            },
            kWaitMs));
        const QRegularExpressionMatch m = shoeHand.match(round);
        ASSERT_TRUE(m.hasMatch()) << round.toStdString();
        const QRegularExpression result(
            QStringLiteral("shoe %1 hand %2 result \\d+ player (\\d) banker (\\d)")
                .arg(m.captured(1).toInt())
                .arg(m.captured(2).toInt()));
        QRegularExpressionMatch r;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (r = result.match(sim.log())).hasMatch(); }, kWaitMs));
        // The settlement follows the last card; the dealer lays it down within its gesture.
        const int player = r.captured(1).toInt();
        const int banker = r.captured(2).toInt();
        bool sameHand = true;
        checked = app.waitFor(
            [&](const QJsonObject& s) {
                sameHand = DrivenApp::item(s, "round_txt")["text"].toString() == round;
                cards = dealerCards(s);
                return !sameHand || (points(cards, 'x') == player && points(cards, 'z') == banker);
            },
            3000, &state);
        if (!sameHand) {
            checked = false; // the next hand began meanwhile: try that one
            continue;
        }
        EXPECT_TRUE(checked) << round.toStdString() << ": dealer " << points(cards, 'x') << "-"
                             << points(cards, 'z') << ", table " << player << "-" << banker;
        break;
    }
    EXPECT_TRUE(checked);
    screenshot(QStringLiteral("app_dealer"));
}

} // namespace
