// The game screen's dialogs as the application shows them: a box's answer runs
// after the click, only while its screen lives, and a box can be closed by the
// screen that opened it.

#include "view/gamestage/PopupTableDialogs.h"
#include "events/MessageBoxEvent.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/ReturnWin.h"
#include "view/popwin/VideoSettingWin.h"

#include "runtime/ui/Button.h"

#include "support/DialogStage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The stage member is declared before the dialogs, so it is built first and destroyed last, and
// the dialogs never outlive the stage they open on.
class PopupTableDialogsTest : public ::testing::Test
{
protected:
    // Gives null when the top dialog is some other kind of window, so a non-null check on the
    // result also checks the kind.
    MessageBox* topBox() const { return dynamic_cast<MessageBox*>(s.top()); }

    DialogStage s;
    PopupTableDialogs dialogs;
};

TEST_F(PopupTableDialogsTest, AnAnswerRunsAfterTheClickAndOnlyWhileItsScreenLives)
{
    int answers = 0;
    // The screen is held by pointer so that the test can destroy it between a click and its
    // answer.
    auto screen = std::make_unique<QObject>();
    dialogs.alert(TableDialogs::Icon::Alert, "Failed to login!", "Failed to connect to game server",
                  screen.get(), [&] { ++answers; });
    s.settle();
    MessageBox* box = topBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boxType(), MessageBox::MB_OK);
    EXPECT_EQ(box->icon(), MessageBox::IC_ALERT);
    EXPECT_EQ(box->title(), "Failed to login!");
    MessageBoxEvent ok(MessageBoxEvent::MESSAGEBOX_OK);
    box->dispatchEvent(ok);
    EXPECT_EQ(answers, 0) << "not inside the click";
    // The answer is queued by the click and runs when the stage settles, which is why the count is
    // 0 before this line and 1 after it.
    s.settle();
    EXPECT_EQ(answers, 1);

    dialogs.ask(TableDialogs::Icon::Help, "About", "Leave to see the account?", screen.get(),
                [&] { ++answers; });
    s.settle();
    box = topBox();
    EXPECT_EQ(box->boxType(), MessageBox::MB_YESNO);
    EXPECT_EQ(box->icon(), MessageBox::IC_HELP);
    MessageBoxEvent yes(MessageBoxEvent::MESSAGEBOX_YES);
    box->dispatchEvent(yes);
    screen.reset(); // the screen goes before the answer would run
    s.settle();
    // The count is still the 1 from the first box: the queued Yes was dropped with its screen.
    EXPECT_EQ(answers, 1);
}

TEST_F(PopupTableDialogsTest, IdenticalBoxesNeverStack)
{
    QObject screen;
    int answers = 0;
    // Repeats one identical request and hands back the box's handle, so comparing handles tells
    // whether a new box was opened.
    const auto refused = [&] {
        return dialogs.alert(TableDialogs::Icon::Alert, "Warning", "Have stopped betting", &screen,
                             [&] { ++answers; });
    };
    const auto first = refused();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(refused(), first) << "the open box stands for its twin";
    s.settle();
    // 101 requests were made, the first and a hundred repeats, and one box is open.
    ASSERT_EQ(s.dialogs().size(), 1);

    // Once answered, or closed by the screen, the same request opens a box again.
    s.tap("okayBtn");
    EXPECT_EQ(answers, 1);
    const auto second = refused();
    EXPECT_NE(second, first);
    dialogs.closeBox(second);
    // There is no settling after the close, so a closed box must stop standing for its twin at
    // once.
    EXPECT_NE(refused(), second);

    // Another text, icon or kind of box is another box.
    dialogs.alert(TableDialogs::Icon::Alert, "Warning", "Clear bet failure!", &screen, {});
    dialogs.alert(TableDialogs::Icon::Info, "Warning", "Have stopped betting", &screen, {});
    dialogs.ask(TableDialogs::Icon::Alert, "Warning", "Have stopped betting", &screen, {});
    s.settle();
    // The box from the last repeated request plus the three that differ from it in text, icon or
    // kind.
    EXPECT_EQ(s.dialogs().size(), 4);
}

TEST_F(PopupTableDialogsTest, TheScreenClosesItsBoxesAndDialogs)
{
    QObject screen;
    const auto first = dialogs.alert(TableDialogs::Icon::Info, "About", "Idle", &screen, {});
    dialogs.alert(TableDialogs::Icon::Alert, "Can not exit", "You have bet", &screen, {});
    dialogs.showLoading("Now connecting");
    dialogs.showReturnWin();
    dialogs.showVideoSetting();
    dialogs.showLangSet();
    dialogs.showLangSet();
    dialogs.showGameResult(250);
    s.settle();
    // Two boxes, loading, return, video settings, two language dialogs and the game result make 8.
    // Unlike identical boxes, the two language dialogs do stack.
    EXPECT_EQ(s.dialogs().size(), 8);
    dialogs.closeBox(first);
    // Closing by a handle already used must do nothing, and above all must not take the other box
    // with it.
    dialogs.closeBox(first);
    dialogs.closeLoading();
    dialogs.closeReturnWin();
    dialogs.closeVideoSetting();
    // One call closes both language dialogs; otherwise two dialogs would be left below instead of
    // one.
    dialogs.closeLangSet();
    dialogs.closeGameResult();
    s.settle();
    ASSERT_EQ(s.dialogs().size(), 1);
    EXPECT_EQ(topBox()->title(), "Can not exit");
}

} // namespace
