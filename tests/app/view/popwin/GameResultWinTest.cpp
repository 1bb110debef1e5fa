#include "view/popwin/GameResultWin.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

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
    GameResultWin* second = GameResultWin::show(80);
    s.settle();
    EXPECT_EQ(s.dialogs(), (QList<PopWin*>{first, second}));
    s.clock.advance(1999);
    EXPECT_TRUE(first->isOpen());
    s.clock.advance(1);
    s.settle();
    EXPECT_EQ(s.dialogs(), QList<PopWin*>{second});
    s.clock.advance(999);
    EXPECT_TRUE(second->isOpen());
    s.clock.advance(1);
    s.settle();
    EXPECT_TRUE(s.dialogs().isEmpty());
}

TEST(GameResultWinTest, TheTitleFollowsTheLanguageAndTheAmountStays)
{
    DialogStage s;
    GameResultWin* win = GameResultWin::show(99);
    s.settle();
    s.setLanguage(QStringLiteral("zh"));
    EXPECT_EQ(textOf(*win, "_GameResultWin_Label1"), QStringLiteral("本局输赢结果"));
    EXPECT_EQ(textOf(*win, "_GameResultWin_Label2"), "99");
}

} // namespace
