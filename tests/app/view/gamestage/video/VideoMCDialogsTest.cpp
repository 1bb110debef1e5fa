// The video band with the real dialogs: its settings button and the
// video-settings dialog, and the slow-connection question as a message box.

#include "view/gamestage/video/VideoMC.h"

#include "Param.h"
#include "net/VideoConnection.h"
#include "utils/ResourceUtil.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/VideoSettingWin.h"
#include "view/video/DealerAction.h"
#include "view/video/VideoSettingBtn.h"
#include "vos/VideoConfig.h"

#include "runtime/ui/RadioButton.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"
#include "support/VideoConfigs.h"

#include <gtest/gtest.h>

namespace {

// Runs the view against real dialogs on a test stage. The tests reach the dialogs by object name,
// and settle the stage after actions whose effects are deferred.
class VideoMCDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These are globals shared with other tests: the view takes its addresses and the shape of
        // its band from them, and TearDown puts them back to empty.
        Param::videocfg = videoLines(2);
        Param::stageWidth = 480;
        Param::stageHeight = 800;
        view = new VideoMC(&s.stage->layer(rt::Stage::Layer::Screen));
        view->setPercentWidth(100);
        s.settle();
    }
    void TearDown() override
    {
        // Disposing comes before deleting, because it closes a question that is still open.
        // Settling afterwards lets that closing finish while the stage still exists.
        view->dispose();
        delete view;
        s.settle();
        Param::videocfg.reset();
        Param::stageWidth = 0;
        Param::stageHeight = 0;
    }
    // Opens the dialog the way a user does, through the button. The result is null if something
    // else is on top, so callers assert it before use.
    VideoSettingWin* settings()
    {
        SceneHelpers::tapItem(*view->settingBtn);
        s.settle();
        return qobject_cast<VideoSettingWin*>(s.top());
    }
    // An error counts as exhaustion only when the reconnect count is past the maximum, so the
    // count is pushed over it first. The same error with a lower count shows the dealer without
    // asking.
    void exhaustReconnects()
    {
        view->nc()->setReconnectTimes(VideoConnection::MAX_RECONNECT_TIMES + 1);
        view->nc()->dispatchEvent(VideoConnection::ON_ERROR);
        s.settle();
    }

    DialogStage s;
    VideoMC* view = nullptr;
};

TEST_F(VideoMCDialogsTest, TheDialogPlaysTheEntryItsLabelsName)
{
    view->selectVideo(0, false, 0);
    VideoSettingWin* win = settings();
    ASSERT_NE(win, nullptr);
    // The table's first choice is the low-quality stream: "Low" is chosen.
    EXPECT_TRUE(win->quality2->selected());
    EXPECT_EQ(win->quality1->label(), ResourceUtil::text(QStringLiteral("msg34")));
    // The buttons are numbered from 1 and the view's indexes from 0, so line2 gives line index 1
    // and camera2 gives camera index 1.
    s.tap(QStringLiteral("line2"));
    s.tap(QStringLiteral("quality1"));
    s.tap(QStringLiteral("camera2"));
    s.tap(QStringLiteral("okButton"));
    EXPECT_TRUE(s.dialogs().isEmpty());
    EXPECT_EQ(view->lineIndex, 1);
    EXPECT_TRUE(view->highQuality);
    EXPECT_EQ(view->cameraIndex, 1);
    // Quality 0 of the table is the high-quality stream.
    EXPECT_EQ(view->streamName, QStringLiteral("T-1-0-1"));
    // Opened again, it shows what plays.
    win = settings();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->line2->selected());
    EXPECT_TRUE(win->quality1->selected());
    EXPECT_TRUE(win->camera2->selected());
    // Only the quality changes this time, so the stream name moves from T-1-0-1 to T-1-1-1 with
    // line and camera kept.
    s.tap(QStringLiteral("quality2"));
    s.tap(QStringLiteral("okButton"));
    EXPECT_EQ(view->streamName, QStringLiteral("T-1-1-1"));
}

TEST_F(VideoMCDialogsTest, TheDialogSwitchesTheVideoOffAndOn)
{
    view->selectVideo(0, false, 0);
    settings();
    s.tap(QStringLiteral("close2"));
    s.tap(QStringLiteral("okButton"));
    EXPECT_TRUE(view->close());
    EXPECT_TRUE(view->dealer_mc->isVisible());
    VideoSettingWin* win = settings();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->close2->selected());
    s.tap(QStringLiteral("close1"));
    s.tap(QStringLiteral("okButton"));
    EXPECT_FALSE(view->close());
    EXPECT_FALSE(view->dealer_mc->isVisible());
    // Switching back on must also start the connection again, not just hide the dealer.
    EXPECT_TRUE(view->nc()->isConnecting());
}

TEST_F(VideoMCDialogsTest, TheQuestionIsAYesNoBoxAndYesShowsTheDealer)
{
    view->selectVideo(0, false, 0);
    exhaustReconnects();
    auto* box = qobject_cast<MessageBox*>(s.top());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boxType(), MessageBox::MB_YESNO);
    EXPECT_EQ(box->icon(), MessageBox::IC_ALERT);
    EXPECT_TRUE(box->title().isEmpty());
    EXPECT_EQ(box->message(), ResourceUtil::text(QStringLiteral("msg95")));
    // Needed beside the comparison above, which would also pass if the text were missing and both
    // sides were empty.
    EXPECT_FALSE(box->message().isEmpty());
    // Another exhaustion while it is open asks nothing more.
    exhaustReconnects();
    EXPECT_EQ(s.dialogs().size(), 1);
    s.tap(QStringLiteral("yesBtn"));
    EXPECT_TRUE(s.dialogs().isEmpty());
    EXPECT_FALSE(VideoMC::isPopUp());
    EXPECT_TRUE(view->close());
    EXPECT_TRUE(view->dealer_mc->isVisible());
}

TEST_F(VideoMCDialogsTest, NoConnectsAgainWithFreshReconnects)
{
    view->selectVideo(0, false, 0);
    exhaustReconnects();
    // Stops the connection by hand, so that the connecting state checked below can only come from
    // the answer.
    view->nc()->manualClose();
    s.tap(QStringLiteral("noBtn"));
    EXPECT_TRUE(s.dialogs().isEmpty());
    EXPECT_FALSE(VideoMC::isPopUp());
    EXPECT_FALSE(view->close());
    EXPECT_EQ(view->nc()->reconnectTimes(), 0);
    EXPECT_TRUE(view->nc()->isConnecting());
}

TEST_F(VideoMCDialogsTest, TheQuestionGoesWithTheView)
{
    view->selectVideo(0, false, 0);
    exhaustReconnects();
    // A guarded pointer, since the closed box may be deleted while the stage settles. The check
    // below accepts either a deleted box or one that is no longer open.
    QPointer<PopWin> box = s.top();
    ASSERT_TRUE(box);
    view->dispose();
    s.settle();
    EXPECT_TRUE(!box || !box->isOpen());
    EXPECT_TRUE(s.dialogs().isEmpty());
    EXPECT_FALSE(VideoMC::isPopUp());
}

TEST_F(VideoMCDialogsTest, WithoutAStageForDialogsTheDealerTakesOver)
{
    // With no top level the question cannot be shown. The view must then fall back to the dealer
    // and leave the pop-up flag clear, or later questions would be blocked.
    PopWin::setTopLevel(nullptr);
    view->selectVideo(0, false, 0);
    exhaustReconnects();
    EXPECT_FALSE(VideoMC::isPopUp());
    EXPECT_TRUE(view->close());
    // The top level is a global, so it is put back before TearDown settles the stage.
    PopWin::setTopLevel(s.stage.get());
}

} // namespace
