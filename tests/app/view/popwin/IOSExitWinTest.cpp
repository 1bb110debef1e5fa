/*
 * Drives a dialog made of two texts and an image, first for its behaviour and then for its layout.
 * The first test shows that neither BACK nor a long wait closes it and that a language switch
 * rewrites its texts. The second builds a stage for each mix of size, density and language, then
 * compares scene rectangles, wrapped lines and font sizes. Parts are found by object name, and the
 * stage settles before anything is measured.
 */
#include "view/popwin/IOSExitWin.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"
#include "support/TextChecks.h"

#include "runtime/display/TextField.h"
#include "runtime/ui/Label.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Gives null both when no item has that name and when the item found is not a Label, so a caller
// has to check the result.
rt::Label* labelOf(const PopWin& win, const char* name)
{
    return dynamic_cast<rt::Label*>(SceneHelpers::findChildItem(win, QLatin1String(name)));
}

QString textOf(const PopWin& win, const char* name)
{
    const rt::Label* label = labelOf(win, name);
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(IOSExitWinTest, NeverClosesAndFollowsTheLanguage)
{
    DialogStage s;
    IOSExitWin* win = IOSExitWin::show();
    // A second call while the first dialog is open gives a second one: the list below expects
    // both, in the order of opening.
    IOSExitWin* again = IOSExitWin::show();
    s.settle();
    EXPECT_EQ(s.dialogs(), (QList<PopWin*>{win, again}));
    s.pressBack();
    // Moves the clock far ahead before counting again, so that a close on a timer within that span
    // would show up as well as one caused by BACK.
    s.clock.advance(60000);
    s.settle();
    EXPECT_EQ(s.dialogs().size(), 2);
    s.setLanguage(QStringLiteral("th"));
    EXPECT_EQ(textOf(*again, "_IOSExitWin_Label1"), QStringLiteral("กรุณากดปุ่ม"));
    EXPECT_EQ(textOf(*again, "_IOSExitWin_Label2"), QStringLiteral("เพื่อออก"));
    EXPECT_NE(SceneHelpers::findChildItem(*again, QStringLiteral("_IOSExitWin_BitmapImage1")), nullptr);
}

// On every stage and in every language the row stays inside the frame and the frame on the
// stage; a text wraps only between words, and where even its words do not fit both texts are
// drawn at one smaller size, never below two thirds of their own.
TEST(IOSExitWinTest, TheRowStaysInsideTheFrameAndBreaksNoWordOnAnyStage)
{
    for (QSize size : {QSize(320, 480), QSize(480, 800), QSize(640, 1136), QSize(800, 480)})
        for (int dpi : {160, 240, 320})
            for (const char* lang : {"en", "zh", "tw", "th"}) {
                // Names the mix in each failure below, such as "320x480 dpi 160 en", since 4
                // sizes, 3 densities and 4 languages make 48 rounds.
                const std::string where = QStringLiteral("%1x%2 dpi %3 %4")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(dpi)
                                              .arg(lang)
                                              .toStdString();
                SCOPED_TRACE(where);
                DialogStage s(size, dpi, QLatin1String(lang));
                IOSExitWin* win = IOSExitWin::show();
                s.settle();
                const QRectF frame = win->sceneBoundingRect();
                EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(frame));
                const QRectF icon =
                    SceneHelpers::findChildItem(*win, QStringLiteral("_IOSExitWin_BitmapImage1"))
                        ->sceneBoundingRect();
                const int ownPx = int(win->computedStyle().fontSize);
                QList<int> shownPx;
                for (const char* name : {"_IOSExitWin_Label1", "_IOSExitWin_Label2"}) {
                    SCOPED_TRACE(name);
                    rt::Label* label = labelOf(*win, name);
                    ASSERT_NE(label, nullptr);
                    const rt::TextField& field = *label->textDisplay();
                    const QRectF text = field.sceneBoundingRect();
                    EXPECT_TRUE(frame.contains(text));
                    EXPECT_FALSE(text.intersects(icon));
                    const QStringList lines = field.shownLines();
                    // Joined with nothing between them, the lines must give the whole text back:
                    // wrapping may drop no character, not even the space at a break.
                    EXPECT_EQ(lines.join(QString()), label->text());
                    EXPECT_TRUE(TextChecks::breaksInsideWords(label->text(), lines).isEmpty())
                        << lines.join(QLatin1Char('|')).toStdString();
                    // Chinese is short enough for one line everywhere: no wrapping there.
                    const bool chinese = QLatin1String(lang) == QLatin1String("zh") ||
                                         QLatin1String(lang) == QLatin1String("tw");
                    if (chinese) {
                        EXPECT_EQ(lines.size(), 1);
                    }
                    shownPx << field.shownFont().pixelSize();
                }
                EXPECT_EQ(shownPx[0], shownPx[1]) << "both texts at one size";
                // Rounded up because pixel sizes are whole: with an own size of 20 the bound is
                // ceil(13.33) = 14, and 13 would already be below two thirds.
                EXPECT_GE(shownPx[0], std::ceil(ownPx * 2.0 / 3));
                if (size.width() > 320) {
                    EXPECT_EQ(shownPx[0], ownPx) << "room enough for the texts at their own size";
                }
                // Goes through English and back, so a size shrunk for one language may not stick
                // to the next. For "en" itself both calls name the language already set.
                s.setLanguage(QStringLiteral("en"));
                s.setLanguage(QLatin1String(lang));
                EXPECT_EQ(labelOf(*win, "_IOSExitWin_Label2")->textDisplay()->shownFont().pixelSize(),
                          shownPx[0])
                    << "a language switch there and back draws the same";
            }
}

} // namespace
