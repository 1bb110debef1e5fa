#include "runtime/core/FrameClock.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Tween.h"

#include "support/SceneHelpers.h"

#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(TextFieldTest, MarkupIsShownAsItsOwnCharacters)
{
    rt::TextField plain, markup;
    plain.setText("bold");
    markup.setText("<b>bold</b>");
    EXPECT_GT(markup.textSize().width(), plain.textSize().width() + 10);
    EXPECT_EQ(markup.text(), "<b>bold</b>");
}

TEST(TextFieldTest, WrapsAtTheBoxOnlyWhenAsked)
{
    rt::TextField f;
    f.setFontSize(16);
    f.setText("one two three four five six seven eight");
    const qreal oneLine = f.textSize().height();
    f.setBox(QSizeF(80, 200));
    EXPECT_DOUBLE_EQ(f.textSize().height(), oneLine) << "no wrap: only its own line breaks";
    f.setWordWrap(true);
    EXPECT_GT(f.textSize().height(), 3 * oneLine);
    EXPECT_LE(f.textSize().width(), 80);
    f.setWordWrap(false);
    f.setText("a\nb\nc");
    EXPECT_GT(f.textSize().height(), 2.5 * oneLine);
}

TEST(TextFieldTest, ChineseAndThaiHaveGlyphs)
{
    // Missing glyphs would draw empty boxes of one width; real glyphs of these texts differ.
    for (const QString& text :
         {QStringLiteral("閑家莊家"), QStringLiteral("闲家庄家"), QStringLiteral("เจ้ามือผู้เล่น")}) {
        rt::TextField f;
        f.setFontSize(24);
        f.setText(text);
        const QImage img = SceneHelpers::renderItem(f, 1, Qt::white);
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ink += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(ink, 60) << text.toStdString();
        QFontMetrics fm(f.font());
        for (QChar ch : text) {
            if (ch.category() != QChar::Mark_NonSpacing) {
                EXPECT_TRUE(fm.inFontUcs4(ch.unicode())) << text.toStdString();
            }
        }
    }
}

TEST(ColorMatrixFilterTest, AppliesWeightsAndOffsetsPerChannel)
{
    struct Case
    {
        const char* name;
        rt::ColorMatrixFilter::Matrix m;
        QRgb in;
        QRgb out;
    };
    const Case cases[] = {
        {"identity", rt::ColorMatrixFilter::kIdentity, qRgba(10, 20, 30, 255), qRgba(10, 20, 30, 255)},
        {"red offset",
         {1, 0, 0, 0, 255, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
         qRgba(0, 0, 0, 255),
         qRgba(255, 0, 0, 255)},
        {"grey",
         {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
          0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0},
         qRgba(255, 0, 0, 255),
         qRgba(79, 79, 79, 255)},
        {"clamped",
         {2, 0, 0, 0, 0, 0, 1, 0, 0, -50, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
         qRgba(200, 20, 0, 255),
         qRgba(255, 0, 0, 255)},
    };
    for (const Case& c : cases) {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, c.in);
        rt::ColorMatrixFilter::apply(img, c.m);
        EXPECT_EQ(img.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), c.out) << c.name;
    }
}

TEST(ColorMatrixFilterTest, AsAnEffectItRecoloursTheItemOnScreen)
{
    QGraphicsScene scene;
    auto* item = scene.addRect(QRectF(0, 0, 20, 20), Qt::NoPen, QColor(255, 0, 0));
    item->setGraphicsEffect(
        new rt::ColorMatrixFilter({0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                   0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0}));
    const QImage img = SceneHelpers::renderScene(scene, QRectF(0, 0, 20, 20), 1, Qt::white);
    const QColor c = img.pixelColor(10, 10);
    EXPECT_NEAR(c.red(), 79, 2);
    EXPECT_NEAR(c.green(), 79, 2);
    EXPECT_NEAR(c.blue(), 79, 2);
}

TEST(TweenTest, LinearStepsOnTheFrameBeatAndOneFinish)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    rt::FrameClock frames;
    std::vector<qreal> seen;
    int finished = 0;
    QObject owner;
    rt::Tween tween([&](qreal v) { seen.push_back(v); }, 0, 100, 500, frames);
    tween.addEventListener(rt::Tween::MOTION_FINISH, &owner, [&](rt::Event&) { ++finished; });
    clock.advance(250);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen.front(), 0);
    EXPECT_NEAR(seen.back(), 50, 100.0 / 12 + 0.01);
    clock.advance(1000);
    EXPECT_DOUBLE_EQ(seen.back(), 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.isPlaying());
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]);
}

TEST(TweenTest, DrivesAPropertyAndCanJumpToTheEnd)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    rt::FrameClock frames;
    rt::TextField target;
    rt::Tween tween(&target, "opacity", 0, 1, 100, frames);
    EXPECT_DOUBLE_EQ(target.opacity(), 0);
    clock.advance(50);
    EXPECT_GT(target.opacity(), 0.2);
    EXPECT_LT(target.opacity(), 0.8);
    tween.fforward();
    EXPECT_DOUBLE_EQ(target.opacity(), 1);
}

} // namespace

namespace {

TEST(TweenTest, RestartRunsFromTheBeginToANewFinish)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    rt::FrameClock frames;
    qreal x = -1;
    int finished = 0;
    QObject owner;
    rt::Tween tween([&](qreal v) { x = v; }, 0, 106, 500, frames);
    tween.addEventListener(rt::Tween::MOTION_FINISH, &owner, [&](rt::Event&) { ++finished; });
    clock.advance(250);
    tween.setFinish(-106);
    tween.start();
    EXPECT_EQ(x, 0);
    clock.advance(600);
    EXPECT_EQ(x, -106);
    EXPECT_EQ(finished, 1) << "the interrupted run never finished";
}

} // namespace
