/*
 * Drives a scrolling notice line by hand-advanced time and checks its position, pass count,
 * visibility and hide event at exact steps. A notice starts at the window's right edge, moves one
 * unit left per step, runs two full passes and then hides with one event. Each test gets a fresh
 * clock, line and recorder from the fixture, and its step counts come from the width of the text
 * now shown. The last two tests put their own line into a scene and render it, one to check pixels
 * and one to save pictures.
 */
#include "view/marquee/MarqueeMc.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/TextField.h"

#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MarqueeTest : public ::testing::Test
{
protected:
    // The recorder listens before any notice is shown, so its counts cover the whole test.
    void SetUp() override { rec.listen(line, {MarqueeMc::ON_HIDE}); }
    // One call makes a single jump of n steps, and the tests rely on the line handling every step
    // within that jump.
    void ticks(int n) { clock.advance(n * MarqueeMc::kStepMs); }
    // Ticks in one pass: from the right edge until the text has left on the left.
    int passTicks() const { return int(std::floor(MarqueeMc::kWindowWidthPx + line.txt->width())) + 1; }

    // Members are built in this order and destroyed in reverse, so the line is created after the
    // clock scope and is gone before the scope ends.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    MarqueeMc line;
    EventRecorder rec;
};

TEST_F(MarqueeTest, StartsHiddenEmptyAndUntouchable)
{
    EXPECT_FALSE(line.isVisible());
    EXPECT_TRUE(line.txt->text().isEmpty());
    EXPECT_FALSE(line.scrolling());
    EXPECT_FALSE(line.mouseEnabled());
    EXPECT_FALSE(line.mouseChildren());
    EXPECT_EQ(line.mask_mc->width(), MarqueeMc::kWindowWidthPx);
    EXPECT_EQ(line.txt->font().pixelSize(), 16);
    EXPECT_EQ(line.txt->color(), QColor(0xe1e100));
    // An empty first notice equals what the field holds: nothing happens.
    line.show(QString());
    EXPECT_FALSE(line.isVisible());
}

TEST_F(MarqueeTest, ScrollsOneUnitPerStepTwiceThenHidesOnce)
{
    line.show(QStringLiteral("Welcome to the table"));
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.txt->x(), MarqueeMc::kWindowWidthPx);
    // Measured only after show(), because it depends on the text's width. With a window of 300 and
    // a text of 100.4 it gives floor(400.4) + 1 = 401: after 400 steps x is -100, still not past
    // -100.4, and step 401 passes it.
    const int pass = passTicks();
    ticks(1);
    EXPECT_EQ(line.txt->x(), MarqueeMc::kWindowWidthPx - 1);
    // With the step already taken this makes pass - 1, the last step at which the text has not yet
    // fully left.
    ticks(pass - 2);
    EXPECT_EQ(line.repeatCounter(), 0);
    EXPECT_GE(line.txt->x(), -line.txt->width());
    // The step that ends the first pass also counts it and puts the text back at the right edge,
    // so no step is spent on the jump.
    ticks(1);
    EXPECT_EQ(line.repeatCounter(), 1);
    EXPECT_EQ(line.txt->x(), MarqueeMc::kWindowWidthPx);
    ticks(pass - 1);
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(rec.count(MarqueeMc::ON_HIDE), 0);
    ticks(1);
    EXPECT_FALSE(line.isVisible());
    EXPECT_FALSE(line.scrolling());
    // Hiding resets the pass count, so the next notice gets both of its passes.
    EXPECT_EQ(line.repeatCounter(), 0);
    EXPECT_EQ(rec.count(MarqueeMc::ON_HIDE), 1);
    // A step still running after the hide would show up here as a second event.
    ticks(5 * pass);
    EXPECT_EQ(rec.count(MarqueeMc::ON_HIDE), 1);
}

TEST_F(MarqueeTest, TheSameNoticeAgainIsIgnoredEvenAfterItHid)
{
    line.show(QStringLiteral("Table closes at midnight"));
    ticks(2 * passTicks());
    // The line has to be hidden by now, or the next check could not tell an ignored notice from
    // one still running.
    ASSERT_FALSE(line.isVisible());
    line.show(QStringLiteral("Table closes at midnight"));
    EXPECT_FALSE(line.isVisible());
    line.show(QStringLiteral("Table closes at one"));
    EXPECT_TRUE(line.isVisible());
    EXPECT_TRUE(line.scrolling());
}

TEST_F(MarqueeTest, ANewNoticeMidPassRestartsAtTheRightWithTwoFullPasses)
{
    line.show(QStringLiteral("First"));
    // This lands 40 steps into the second pass, so both the position and the pass count have
    // something to reset.
    ticks(passTicks() + 40);
    ASSERT_EQ(line.repeatCounter(), 1);
    line.show(QStringLiteral("A second, longer notice for the table"));
    EXPECT_EQ(line.txt->x(), MarqueeMc::kWindowWidthPx);
    EXPECT_EQ(line.repeatCounter(), 0);
    // The new text has another width, so the length of a pass must be measured again.
    const int pass = passTicks();
    ticks(2 * pass - 1);
    EXPECT_TRUE(line.isVisible());
    ticks(1);
    EXPECT_FALSE(line.isVisible());
    // Only the final hide is announced; replacing the first notice midway sends no event.
    EXPECT_EQ(rec.count(MarqueeMc::ON_HIDE), 1);
}

TEST_F(MarqueeTest, HideStopsAndAnnounces)
{
    line.show(QStringLiteral("Notice"));
    ticks(30);
    line.hide();
    EXPECT_FALSE(line.isVisible());
    EXPECT_FALSE(line.scrolling());
    EXPECT_EQ(rec.count(MarqueeMc::ON_HIDE), 1);
}

TEST_F(MarqueeTest, ANoticeStaysOnOneLine)
{
    line.show(QStringLiteral("one\ntwo\r\nthree"));
    // The \r\n pair turns into one space, not two.
    EXPECT_EQ(line.txt->text(), QStringLiteral("one two three"));
    EXPECT_LT(line.txt->height(), MarqueeMc::kWindowHeightPx + 1);
}

TEST_F(MarqueeTest, AfterDisposeItNeverScrollsAgain)
{
    line.show(QStringLiteral("Notice"));
    ticks(10);
    line.dispose();
    EXPECT_FALSE(line.scrolling());
    // Ten steps in, the text stands 10 units left of the right edge and must stay there however
    // far the clock runs.
    const qreal x = line.txt->x();
    ticks(100);
    EXPECT_EQ(line.txt->x(), x);
    line.show(QStringLiteral("Another"));
    ticks(100);
    EXPECT_FALSE(line.scrolling());
    // After dispose() a new notice is still placed at the right edge, but no step moves it from
    // there.
    EXPECT_EQ(line.txt->x(), MarqueeMc::kWindowWidthPx);
}

TEST_F(MarqueeTest, OnlyTheTextIsDrawnWithNoBandOrBorderAroundIt)
{
    QGraphicsScene scene;
    // The scene owns and deletes the items added to it, so this line comes from the heap instead
    // of being the fixture's member.
    auto* m = new MarqueeMc;
    scene.addItem(m);
    m->show(QStringLiteral("Welcome"));
    ticks(60); // the text's start is 60 units into the window
    const QImage image = SceneHelpers::renderScene(scene, QRectF(0, 0, 320, 24));
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // One unit of slack on each side leaves room for smoothed glyph edges.
            const bool inText = x >= m->txt->x() - 1 && x <= m->txt->x() + m->txt->width() + 1;
            if (!inText) {
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << "at " << x << "," << y;
            }
            drawn += qAlpha(image.pixel(x, y)) > 0;
        }
    // Without this a blank picture would pass the transparency check above.
    EXPECT_GT(drawn, 50) << "the text itself shows";
    m->dispose();
}

// The line mid-scroll in each language, as wide as a 640-pixel stage.
TEST_F(MarqueeTest, Artifacts)
{
    const std::pair<const char*, const char*> notices[] = {
        {"zh", "欢迎光临！本桌今晚十点起最低投注调整为100，祝您好运。"},
        {"tw", "歡迎光臨！本桌今晚十點起最低投注調整為100，祝您好運。"},
        {"en", "Welcome! From 10 pm the minimum bet at this table is 100. Good luck."},
        {"th", "ยินดีต้อนรับ! ตั้งแต่สี่ทุ่ม เดิมพันขั้นต่ำของโต๊ะนี้คือ 100 ขอให้โชคดี"}};
    for (const auto& [lang, text] : notices) {
        QGraphicsScene scene;
        auto* m = new MarqueeMc;
        scene.addItem(m);
        m->show(QString::fromUtf8(text));
        // Far enough that the text's start has crossed the window.
        clock.advance(MarqueeMc::kStepMs * qint64(MarqueeMc::kWindowWidthPx * 0.9));
        // The text's start is now about a tenth of the window's width from the left edge. The
        // scale of 2 turns 320 units into 640 pixels.
        const QImage image = SceneHelpers::renderScene(scene, QRectF(0, 0, 320, 24), 2, QColor(0x0e2038));
        SceneHelpers::savePng(image, QStringLiteral("panel/marquee_%1").arg(QLatin1String(lang)));
        m->dispose();
    }
}

} // namespace
