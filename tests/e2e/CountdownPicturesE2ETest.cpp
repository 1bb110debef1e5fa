// The betting countdown in the driver's pictures of the whole client at the table
// simulator: each picture shows the number the countdown is on at that moment,
// while the window goes on painting beside it.

#include "support/DrivenApp.h"
#include "support/TableSimProcess.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The countdown's number clip in a state: the item "_mc" inside "timer_mc".
QJsonObject countdownDigits(const QJsonObject& state)
{
    for (const QJsonValue& v : state["items"].toArray()) {
        const QJsonObject o = v.toObject();
        if (o["name"].toString() == "_mc" && o["path"].toString().endsWith("timer_mc/_mc"))
            return o;
    }
    return {};
}

QRect rectOf(const QJsonObject& item)
{
    const QJsonArray r = item["rect"].toArray();
    return QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
}

TEST(CountdownPicturesE2ETest, EachPictureShowsTheNumberTheCountdownIsOn)
{
    TableSimProcess sim;
    TableSimProcess::Options slow;
    slow.speed = 1; // one countdown step a second
    slow.betSeconds = 30;
    QString error;
    ASSERT_TRUE(sim.start(slow, &error)) << error.toStdString();
    DrivenApp app;
    DrivenApp::Options options;
    options.webHost = sim.webHost();
    options.extra = QStringList{"--languages", "en-US"};
    ASSERT_TRUE(app.start(options, &error)) << error.toStdString();
    // The demo account sees the dealer drawn, not a moving video, under the badge.
    ASSERT_TRUE(app.enterTable("demo001", "demo01"));

    const QString folder = QStringLiteral(TAVRINO_ARTIFACTS_DIR "/game");
    QDir().mkpath(folder);
    std::vector<int> frames;
    std::vector<QImage> badges;
    int last = -1;
    while (badges.size() < 3) {
        QJsonObject before;
        ASSERT_TRUE(app.waitFor(
            [&](const QJsonObject& s) {
                const QJsonObject digits = countdownDigits(s);
                return digits["visible"].toBool() && digits["frame"].toInt() > 1 &&
                       digits["frame"].toInt() != last;
            },
            40000, &before));
        const QString file = folder + QStringLiteral("/countdown-%1.png").arg(badges.size() + 1);
        ASSERT_TRUE(app.png(file)["ok"].toBool());
        // Only a picture taken while the number stood still counts.
        const QJsonObject digits = countdownDigits(before);
        if (countdownDigits(app.state())["frame"] != digits["frame"])
            continue;
        last = digits["frame"].toInt();
        frames.push_back(last);
        badges.push_back(QImage(file).copy(rectOf(digits)));
        QTest::qWait(2100); // two numbers further
    }
    for (size_t a = 0; a < badges.size(); ++a)
        for (size_t b = a + 1; b < badges.size(); ++b)
            EXPECT_NE(badges[a], badges[b])
                << "the badge looks the same at frames " << frames[a] << " and " << frames[b];
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
