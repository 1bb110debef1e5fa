#include "view/popwin/GameResultWin.h"
#include "view/popwin/IOSExitWin.h"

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

TEST(IOSExitWinTest, NeverClosesAndFollowsTheLanguage)
{
    DialogStage s;
    IOSExitWin* win = IOSExitWin::show();
    IOSExitWin* again = IOSExitWin::show();
    s.settle();
    EXPECT_EQ(s.dialogs(), (QList<PopWin*>{win, again}));
    s.pressBack();
    s.clock.advance(60000);
    s.settle();
    EXPECT_EQ(s.dialogs().size(), 2);
    s.setLanguage(QStringLiteral("th"));
    EXPECT_EQ(textOf(*again, "_IOSExitWin_Label1"), QStringLiteral("กรุณากดปุ่ม"));
    EXPECT_EQ(textOf(*again, "_IOSExitWin_Label2"), QStringLiteral("เพื่อออก"));
    EXPECT_NE(SceneHelpers::findChildItem(*again, QStringLiteral("_IOSExitWin_BitmapImage1")), nullptr);
}

TEST(IOSExitWinTest, TheRowStaysInsideTheFrameAndWrapsOnlyWhenItMustAtEveryDpi)
{
    const struct
    {
        QSize stage;
        int dpi;
    } stages[] = {{{320, 480}, 160}, {{480, 800}, 240}, {{640, 1136}, 320}};
    for (const auto& st : stages)
        for (const char* lang : {"en", "zh", "tw", "th"}) {
            DialogStage s(st.stage, st.dpi, QLatin1String(lang));
            IOSExitWin* win = IOSExitWin::show();
            s.settle();
            const QRectF frame = win->sceneBoundingRect();
            const QRectF icon = SceneHelpers::findChildItem(*win, QStringLiteral("_IOSExitWin_BitmapImage1"))
                                    ->sceneBoundingRect();
            for (const char* name : {"_IOSExitWin_Label1", "_IOSExitWin_Label2"}) {
                auto* label =
                    dynamic_cast<rt::Label*>(SceneHelpers::findChildItem(*win, QLatin1String(name)));
                ASSERT_NE(label, nullptr);
                const QRectF text = label->textDisplay()->sceneBoundingRect();
                const QString where = QStringLiteral("%1 at %2 %3").arg(name).arg(st.dpi).arg(lang);
                EXPECT_TRUE(frame.contains(text)) << where.toStdString();
                EXPECT_FALSE(text.intersects(icon)) << where.toStdString();
                // Chinese is short enough for one line everywhere: no wrapping there.
                const bool chinese =
                    QLatin1String(lang) == QLatin1String("zh") || QLatin1String(lang) == QLatin1String("tw");
                if (chinese) {
                    EXPECT_LE(label->height(), label->textDisplay()->textSizeForWidth(-1).height())
                        << where.toStdString();
                }
            }
        }
}

} // namespace
