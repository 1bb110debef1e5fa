/*
 * Checks text fields by their measured sizes and drawn pixels, and the colour filter by the exact
 * pixels it produces. Text measurements are compared with one another rather than with fixed
 * numbers, because they depend on the fonts in use. The filter is tried twice, directly on an
 * image and then as a graphics effect on an item in a scene.
 */
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/TextField.h"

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
    // The tags add seven visible characters. Were they parsed as markup, both fields would measure
    // about the same.
    EXPECT_GT(markup.textSize().width(), plain.textSize().width() + 10);
    EXPECT_EQ(markup.text(), "<b>bold</b>");
}

TEST(TextFieldTest, WrapsAtTheBoxOnlyWhenAsked)
{
    rt::TextField f;
    f.setFontSize(16);
    f.setText("one two three four five six seven eight");
    // Serves as the unit for the later heights, so the test holds for whatever line height the
    // font has.
    const qreal oneLine = f.textSize().height();
    f.setBox(QSizeF(80, 200));
    EXPECT_DOUBLE_EQ(f.textSize().height(), oneLine) << "no wrap: only its own line breaks";
    f.setWordWrap(true);
    EXPECT_GT(f.textSize().height(), 3 * oneLine);
    EXPECT_LE(f.textSize().width(), 80);
    f.setWordWrap(false);
    // With wrapping off the text's own line breaks still count: three lines must come out well
    // over two line heights.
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
            // Nonspacing marks, such as Thai vowels and tones above or below a consonant, are left
            // out of the glyph check.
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
    // A matrix has four rows, for red, green, blue and alpha. Each row holds four weights and then
    // an offset on the 0 to 255 scale. Grey turns pure red into 0.3086 * 255 = 78.7, rounded to 79
    // in each colour. In the clamped case red is 2 * 200 = 400, held at 255, and green is 20 - 50
    // = -30, held at 0.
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
        // Converting first makes the comparison independent of the pixel format apply leaves the
        // image in.
        EXPECT_EQ(img.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), c.out) << c.name;
    }
}

TEST(ColorMatrixFilterTest, AsAnEffectItRecoloursTheItemOnScreen)
{
    QGraphicsScene scene;
    auto* item = scene.addRect(QRectF(0, 0, 20, 20), Qt::NoPen, QColor(255, 0, 0));
    // The item takes ownership of the effect, and the scene owns the item, so neither is deleted
    // here.
    item->setGraphicsEffect(
        new rt::ColorMatrixFilter({0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                   0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0}));
    const QImage img = SceneHelpers::renderScene(scene, QRectF(0, 0, 20, 20), 1, Qt::white);
    // The middle pixel is well away from the edges, where the white ground could mix in.
    const QColor c = img.pixelColor(10, 10);
    EXPECT_NEAR(c.red(), 79, 2);
    EXPECT_NEAR(c.green(), 79, 2);
    EXPECT_NEAR(c.blue(), 79, 2);
}

} // namespace
