// The betting countdown in the driver's pictures of the whole client at the table
// simulator: each picture shows the number the countdown is on at that moment,
// while the window goes on painting beside it.

#include "support/DrivenApp.h"
#include "support/TableSimProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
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

// A badge cut from a picture, as a failure names it: the picture's file, the
// rectangle and a hash of the pixels (gtest would print an image as raw bytes).
struct Badge
{
    int frame = 0;
    QString file;
    QRect rect;
    QImage image;
};

std::string describe(const Badge& badge)
{
    const QImage pixels = badge.image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(pixels.constScanLine(y), pixels.width() * 4));
    return QStringLiteral("frame %1 in %2 at %3,%4 %5x%6, pixels sha1 %7")
        .arg(badge.frame)
        .arg(badge.file)
        .arg(badge.rect.x())
        .arg(badge.rect.y())
        .arg(badge.rect.width())
        .arg(badge.rect.height())
        .arg(QString::fromLatin1(hash.result().toHex().left(12)))
        .toStdString();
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
    std::vector<Badge> badges;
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
        badges.push_back({last, file, rectOf(digits), QImage(file).copy(rectOf(digits))});
        QTest::qWait(2100); // two numbers further
    }
    for (size_t a = 0; a < badges.size(); ++a)
        for (size_t b = a + 1; b < badges.size(); ++b)
            EXPECT_TRUE(badges[a].image != badges[b].image)
                << "the badge looks the same: " << describe(badges[a]) << "; " << describe(badges[b]);
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
