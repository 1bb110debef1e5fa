/*
 * Checks the window that shows the result of a hand: how the amount is written, when the window
 * closes, how its two texts are laid out and what a language switch changes. Except for the number
 * format, the tests open the window on a simulated stage, let it settle and then read its labels
 * by name. Time moves only when a test advances the stage's clock, so closing can be checked to
 * the millisecond.
 */
#include "view/popwin/GameResultWin.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/display/TextField.h"
#include "runtime/ui/Label.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

QString textOf(const PopWin& win, const char* name)
{
    auto* label = dynamic_cast<rt::Label*>(SceneHelpers::findChildItem(win, QLatin1String(name)));
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(GameResultWinTest, AmountsAreWrittenAsPlainNumbers)
{
    // The rows cover the edges of the format: negative zero loses its sign, ten digits are written
    // out in full, 0.1 shows no rounding tail, and 1e21 switches to an exponent.
    const struct
    {
        double value;
        const char* text;
    } rows[] = {
        {250, "250"},   {0, "0"},     {-0.0, "0"},     {-1500, "-1500"}, {2147483647, "2147483647"},
        {12.5, "12.5"}, {0.1, "0.1"}, {1e21, "1e+21"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(GameResultWin::numberText(r.value), QLatin1String(r.text)) << r.value;
}

TEST(GameResultWinTest, ClosesItselfThreeSecondsAfterItCameUpEachOnItsOwn)
{
    DialogStage s;
    GameResultWin* first = GameResultWin::show(250);
    s.settle();
    EXPECT_EQ(textOf(*first, "_GameResultWin_Label1"), "Win/Lose of this hand");
    EXPECT_EQ(textOf(*first, "_GameResultWin_Label2"), "250");
    s.clock.advance(1000);
    // Opened at 1000 ms, so the first window is due to close at 3000 and this one at 4000.
    GameResultWin* second = GameResultWin::show(80);
    s.settle();
    EXPECT_EQ(s.dialogs(), (QList<PopWin*>{first, second}));
    // Brings the clock to 2999 ms, one short of the first window's time.
    s.clock.advance(1999);
    EXPECT_TRUE(first->isOpen());
    s.clock.advance(1);
    s.settle();
    // The first window's closing leaves the second open, so each keeps its own timer.
    EXPECT_EQ(s.dialogs(), QList<PopWin*>{second});
    s.clock.advance(999);
    EXPECT_TRUE(second->isOpen());
    s.clock.advance(1);
    s.settle();
    EXPECT_TRUE(s.dialogs().isEmpty());
}

// The title and the amount read centred in the dialog, at their own size where they fit, and
// smaller, still centred and whole, on a stage too narrow for the title.
TEST(GameResultWinTest, BothTextsAreCentredAndWholeOnEveryStage)
{
    // The same 320x480 stage appears at two densities: the title fits at 160 but has to shrink at
    // 240.
    const struct
    {
        QSize size;
        int dpi;
        bool titleAtOwnSize;
    } stages[] = {{{320, 480}, 240, false}, {{320, 480}, 160, true}, {{480, 800}, 240, true}};
    for (const auto& st : stages) {
        SCOPED_TRACE(QStringLiteral("%1x%2 dpi %3")
                         .arg(st.size.width())
                         .arg(st.size.height())
                         .arg(st.dpi)
                         .toStdString());
        DialogStage s(st.size, st.dpi);
        // A minus sign and ten digits make a long amount, which must still fit at its own size on
        // every stage.
        GameResultWin* win = GameResultWin::show(-2147483647);
        s.settle();
        const qreal middle = win->sceneBoundingRect().center().x();
        for (const auto& [name, atOwnSize] : {std::pair{"_GameResultWin_Label1", st.titleAtOwnSize},
                                              std::pair{"_GameResultWin_Label2", true}}) {
            SCOPED_TRACE(name);
            auto* label = dynamic_cast<rt::Label*>(SceneHelpers::findChildItem(*win, QLatin1String(name)));
            ASSERT_NE(label, nullptr);
            const rt::TextField& text = *label->textDisplay();
            // The drawn text's rectangle is in the field's own coordinates and has to be mapped
            // before it can be compared with the dialog's.
            const QRectF drawn = text.mapRectToScene(text.shownTextRect());
            EXPECT_NEAR(drawn.center().x(), middle, 1);
            EXPECT_TRUE(win->sceneBoundingRect().contains(drawn));
            // A title that is too wide must shrink, not wrap onto a second line.
            EXPECT_EQ(text.shownLines().size(), 1);
            // Comparing with the flag tests both ways: a title that should shrink but keeps its
            // full size fails as well.
            EXPECT_EQ(text.shownFont().pixelSize() == int(win->computedStyle().fontSize), atOwnSize);
        }
    }
}

TEST(GameResultWinTest, TheTitleFollowsTheLanguageAndTheAmountStays)
{
    DialogStage s;
    GameResultWin* win = GameResultWin::show(99);
    s.settle();
    s.setLanguage(QStringLiteral("zh"));
    EXPECT_EQ(textOf(*win, "_GameResultWin_Label1"), QStringLiteral("本局输赢结果"));
    // The amount is no message text, so the switch must leave it as it was.
    EXPECT_EQ(textOf(*win, "_GameResultWin_Label2"), "99");
}

} // namespace
