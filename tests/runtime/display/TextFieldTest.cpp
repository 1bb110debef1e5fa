/*
 * Checks how a text field breaks, shrinks, measures and clips its lines. A field keeps the font
 * size it was set to apart from the size it draws with, and picks the drawn size again for each
 * text and box. Most tests therefore set up a field, give it a text and a box, and compare the
 * shown font, lines and measured size. The last ones render the field and look for ink where none
 * may be.
 */
#include "runtime/display/TextField.h"

#include "support/SceneHelpers.h"
#include "support/TextChecks.h"

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

TEST(TextFieldLinesTest, AWordLongerThanTheBoxIsBrokenInsideIt)
{
    rt::TextField f;
    f.setFontSize(16);
    f.setWordWrap(true);
    f.setText("Update from https://downloads.example.com/tavrino/android/tavrino-release-latest.apk now");
    f.setBox(QSizeF(120, 400));
    const QSizeF wrapped = f.textSize();
    EXPECT_LE(wrapped.width(), 120) << "nothing runs past the box to be clipped";
    // A width of -1 measures without wrapping, which for this text is the height of a single line.
    EXPECT_GT(wrapped.height(), 4 * f.textSizeForWidth(-1).height());
    const QImage img = SceneHelpers::renderItem(f, 1, Qt::white);
    // Column 110 is close to the right edge of the 120 pixel box. Ink there shows that the long
    // word was broken where the line was full, not moved about in short pieces.
    int inkAtRight = 0;
    for (int y = 0; y < img.height(); ++y)
        inkAtRight += qGray(img.pixel(110, y)) < 128;
    EXPECT_GT(inkAtRight, 0) << "the long word fills its lines to the edge";
    f.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.setText(f.text() + QStringLiteral("\n閑家 莊家 和 閑對 莊對\nผู้เล่น เจ้ามือ เสมอ"));
    SceneHelpers::savePng(SceneHelpers::renderItem(f, 2, Qt::white), "text/wrapped_centred");
}

TEST(TextFieldLinesTest, ATextTooLongForItsBoxIsDrawnSmallerDownToTheLeastSize)
{
    rt::TextField f;
    f.setFontSize(20);
    f.setBold(true);
    f.setWordWrap(true);
    f.setPadding(2);
    // The box has room for one line at 20 pixels but not for two, so this sentence must either be
    // cut or shrink.
    f.setBox(QSizeF(300, 30));
    const QString longLine = QStringLiteral("New game starts, please bet and good luck");
    f.setText(longLine);
    EXPECT_GT(f.textSize().height(), 30) << "without a least size the second line is cut";
    EXPECT_EQ(f.shownFont().pixelSize(), 20);

    // The new limit takes effect on the text already set; neither the text nor the box has to be
    // set again.
    f.setMinFontSize(10);
    EXPECT_LT(f.shownFont().pixelSize(), 20);
    EXPECT_LE(f.textSize().height(), 30);
    EXPECT_LE(f.textSize().width(), 300);
    EXPECT_EQ(f.font().pixelSize(), 20) << "the set size stays for the next text";

    f.setText(QStringLiteral("Re-deal"));
    EXPECT_EQ(f.shownFont().pixelSize(), 20) << "a text that fits is drawn at the set size";

    // Three times the sentence does not fit even at 10 pixels, so the shrinking stops at the
    // limit.
    f.setText(longLine + longLine + longLine);
    EXPECT_EQ(f.shownFont().pixelSize(), 10) << "never below the least size: the rest is cut";
    const QImage img = SceneHelpers::renderItem(f, 1, Qt::white);
    EXPECT_FALSE(img.isNull());
}

// With a least share a text is drawn smaller, a pixel at a time, before a line breaks inside a word
// or runs past the box; below that share it is broken or cut as without one. The height measured
// for a width is the height the box of that width draws.
TEST(TextFieldLinesTest, ALeastShareShrinksATextBeforeAWordBreaksOrALineIsCut)
{
    constexpr int kSetPx = 30;
    constexpr int kLeastPx = 20;
    // Two thirds of 30 is 20, the least size the cases expect; the assertion below stops the test
    // if leastFontPx rounds it otherwise.
    constexpr qreal kShare = 2.0 / 3;
    const QString title = QStringLiteral("Game connection lost");
    const QString sentence = QStringLiteral("Win/Lose of this hand");
    QFont font = rt::TextField().font();
    font.setPixelSize(kSetPx);
    // The case widths are derived from the measured words, so each case keeps its meaning whatever
    // font is installed.
    const qreal word = rt::TextField::widestWord(title, font); // "connection"
    const qreal line = QFontMetricsF(font).horizontalAdvance(sentence);
    font.setPixelSize(kLeastPx);
    const qreal leastWord = rt::TextField::widestWord(title, font);
    ASSERT_EQ(rt::TextField::leastFontPx(kSetPx, kShare), kLeastPx);

    enum class Size { Set, Smaller, Least };
    struct Case
    {
        const char* what;
        QString text;
        bool wrap;
        bool oneLineFirst;
        qreal share;
        qreal width;
        Size size;
        bool oneLine;
        bool wordsWhole;
    };
    // Widths scale roughly with the font size. At 0.85 of the line a size near 25 fits, between 20
    // and 30, so the text shrinks. At 0.5 it would need about 15, under the least size, so
    // shrinking is given up and the sentence wraps at the full 30. At 0.8 of the least word, about
    // 16 would be needed, so the word is broken at 20.
    const Case cases[] = {
        {"its words fit: wrapped between them at the set size", title, true, false, kShare, word + 4,
         Size::Set, false, true},
        {"a word wider than the line: smaller until it fits", title, true, false, kShare, word - 20,
         Size::Smaller, false, true},
        {"a word too wide even at the least size: broken there", title, true, false, kShare, leastWord * 0.8,
         Size::Least, false, false},
        {"no share: the word is broken at the set size", title, true, false, 1, word - 20, Size::Set, false,
         false},
        {"a title too long for its line: smaller, on one line", sentence, true, true, kShare, line * 0.85,
         Size::Smaller, true, true},
        {"a title too long for one line at the least size: wrapped between words at the set size", sentence,
         true, true, kShare, line * 0.5, Size::Set, false, true},
        {"one line in a narrower box: smaller to fit it", sentence, false, false, kShare, line * 0.85,
         Size::Smaller, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::TextField f;
        f.setFontSize(kSetPx);
        f.setWordWrap(c.wrap);
        f.setLeastFontShare(c.share);
        f.setShrinkBeforeWrap(c.oneLineFirst);
        f.setText(c.text);
        // Measured before the box is set, so the result can only come from the width passed in.
        const qreal measured = f.textSizeForWidth(c.width).height();
        f.setBox(QSizeF(c.width, 400));
        const int px = f.shownFont().pixelSize();
        switch (c.size) {
        case Size::Set:
            EXPECT_EQ(px, kSetPx);
            break;
        // Both bounds are strict: a text that shrank right down to the least size would not pass
        // as merely smaller.
        case Size::Smaller:
            EXPECT_LT(px, kSetPx);
            EXPECT_GT(px, kLeastPx);
            break;
        case Size::Least:
            EXPECT_EQ(px, kLeastPx);
            break;
        }
        const QStringList lines = f.shownLines();
        // Compares two truth values, so a case that expects several lines fails on a single one as
        // well.
        EXPECT_EQ(lines.size() == 1, c.oneLine) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(TextChecks::breaksInsideWords(c.text, lines).isEmpty(), c.wordsWhole)
            << lines.join(QLatin1Char('|')).toStdString();
        // Half a pixel is allowed for fractional text widths.
        EXPECT_LE(f.shownTextRect().right(), c.width + 0.5) << "nothing runs past the box";
        if (c.wrap) {
            EXPECT_EQ(measured, f.textSize().height()) << "measured for a width as drawn at it";
        }
        EXPECT_EQ(f.font().pixelSize(), kSetPx) << "the set size stays for the next text";
    }
}

TEST(TextFieldLinesTest, HeightForAWidthDoesNotTouchTheBox)
{
    rt::TextField f;
    f.setFontSize(14);
    f.setWordWrap(true);
    f.setText("one two three four five six seven eight nine ten");
    const qreal oneLine = f.textSizeForWidth(-1).height();
    EXPECT_GT(f.textSizeForWidth(60).height(), 3 * oneLine);
    // A default QSizeF is the invalid size, which is what a field without a box reports.
    EXPECT_EQ(f.box(), QSizeF()) << "measuring leaves the item as it was";
    EXPECT_EQ(f.textSize().height(), oneLine);
    // The blank line in the middle takes up height too, which makes three lines.
    f.setText("a\n\nb");
    EXPECT_GT(f.textSizeForWidth(60).height(), 2.5 * oneLine) << "empty lines count";
}

// Whether any pixel outside rect (in the image) has ink.
bool inkOutside(const QImage& img, const QRect& rect)
{
    // Needs an image with a transparent ground, since ink is judged by alpha alone. The threshold
    // of 40 passes over the faintest antialiased edges.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!rect.contains(x, y) && qAlpha(img.pixel(x, y)) > 40)
                return true;
    return false;
}

TEST(TextFieldLinesTest, MarksStackedHighByAThaiFontLieInsideTheField)
{
    // Tone marks over upper vowels reach above the Latin font's ascent.
    for (const char* text : {"ตั้งค่าวิดีโอ", "ผลได้เสียของตานี้", "ต่ำ", "Win/Lose"}) {
        for (qreal px : {18.0, 30.0}) {
            QGraphicsScene scene;
            auto* field = new rt::TextField;
            field->setText(QString::fromUtf8(text));
            field->setFontSize(px);
            field->setColor(Qt::black);
            scene.addItem(field);
            // The image is drawn with a border around the field, so a mark that rises above it
            // shows up in the border and is not cut off at the image's edge. The permitted area is
            // shifted by the same margin.
            const int margin = 12;
            const QImage img = SceneHelpers::renderItem(*field, 1, Qt::transparent, margin);
            const QSize size = field->textSize().toSize();
            EXPECT_FALSE(inkOutside(img, QRect(QPoint(margin, margin), size))) << text << " at " << px;
        }
    }
}

TEST(TextFieldLinesTest, AFieldInsideAClippingParentStaysInsideIt)
{
    QGraphicsScene scene;
    auto* clip = new QGraphicsRectItem(0, 0, 100, 20);
    // Without this the parent's own outline would be drawn half outside its rectangle and count as
    // ink.
    clip->setPen(Qt::NoPen);
    clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    scene.addItem(clip);
    auto* field = new rt::TextField(nullptr);
    field->setParentItem(clip);
    field->setText(QStringLiteral("line one\nline two\nline three"));
    field->setFontSize(18);
    // The field's box is far taller than the parent's 20 pixels, and the area rendered covers all
    // of it. Only the parent's clipping can keep the second and third lines out of the picture.
    field->setBox(QSizeF(100, 80));
    const QImage img = SceneHelpers::renderScene(scene, QRectF(0, 0, 100, 80));
    EXPECT_FALSE(inkOutside(img, QRect(0, 0, 100, 20)));
}

} // namespace
