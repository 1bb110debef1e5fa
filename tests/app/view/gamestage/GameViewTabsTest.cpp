// The screen's tab rules: swipes across a third of the stage, the panel's
// requests when betting starts and stops, and the delayed switch's cancelling.

#include "GameViewFixture.h"

#include "view/btnbar/BtnBarBtns.h"
#include "view/btnbar/BtnBarMC.h"
#include "view/gamestage/btnbar/BtnBar.h"

#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/VGroup.h"

using namespace gametest;

namespace {

class GameViewTabsTest : public GameViewFixture
{
protected:
    void SetUp() override
    {
        GameViewFixture::SetUp();
        enterScreen();
    }
    int tab() const { return view->bbar->mc->bar->index(); }
    void settle() { clock.advance(BtnBarBtns::kSlideMs); }
    // Slides left until the tab is in front.
    void bringToFront(int index)
    {
        while (tab() != index) {
            view->bbar->scrollLeft();
            settle();
        }
    }
};

TEST_F(GameViewTabsTest, OnlyASwipeWiderThanAThirdOfTheStageSwitchesTheTab)
{
    const qreal a = Param::stageWidth / 3;
    const std::pair<qreal, int> cases[] = {
        {0, BtnBarBtns::kCardsTab},   {a, BtnBarBtns::kCardsTab},        {-a, BtnBarBtns::kCardsTab},
        {a + 1, BtnBarBtns::kBetTab}, {-a - 1, BtnBarBtns::kHistoryTab},
    };
    for (const auto& [dx, expected] : cases) {
        bringToFront(BtnBarBtns::kCardsTab);
        // From x 0, so the distance is exactly dx.
        view->onTouchBegin(0);
        view->onTouchEnd(dx);
        settle();
        EXPECT_EQ(tab(), expected) << "dx " << dx;
    }
}

TEST_F(GameViewTabsTest, AFingerSwipingAcrossThePanelSwitchesTheTab)
{
    SceneHelpers::swipe(stage.scene(), QPointF(20, 300), QPointF(300, 310));
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kBetTab);
    SceneHelpers::swipe(stage.scene(), QPointF(300, 300), QPointF(20, 290));
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kCardsTab);
}

TEST_F(GameViewTabsTest, ASwipeOverADialogIsTheDialogs)
{
    auto* dialog = new rt::VGroup;
    dialog->setWidth(200);
    dialog->setHeight(100);
    stage.popUps().addPopUp(dialog, true);
    clock.advance(500);
    SceneHelpers::swipe(stage.scene(), QPointF(20, 300), QPointF(300, 310));
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kCardsTab);
    stage.popUps().removePopUp(dialog);
    clock.advance(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SceneHelpers::swipe(stage.scene(), QPointF(20, 300), QPointF(300, 310));
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kBetTab);
}

TEST_F(GameViewTabsTest, BettingStartsMovesFromTheCardsTabToTheBettingTabAtOnce)
{
    view->towantindex(0);
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kBetTab);
    bringToFront(BtnBarBtns::kHistoryTab);
    view->towantindex(0);
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kHistoryTab) << "only the cards tab gives way";
}

TEST_F(GameViewTabsTest, BettingStopsMovesToTheCardsTabTwoSecondsLaterUnlessTheTabChangedMeanwhile)
{
    bringToFront(BtnBarBtns::kBetTab);
    view->towantindex(1);
    clock.advance(GameView::kCardsTabDelayMs - 1);
    EXPECT_EQ(tab(), BtnBarBtns::kBetTab);
    clock.advance(1);
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kCardsTab);

    bringToFront(BtnBarBtns::kHistoryTab);
    view->towantindex(1);
    clock.advance(GameView::kCardsTabDelayMs);
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kHistoryTab) << "stopping on the history tab moves nothing";

    bringToFront(BtnBarBtns::kBetTab);
    view->towantindex(1);
    clock.advance(500);
    view->bbar->scrollRight(); // the player picks history
    settle();
    view->bbar->scrollLeft(); // and comes back to betting
    settle();
    clock.advance(GameView::kCardsTabDelayMs);
    settle();
    EXPECT_EQ(tab(), BtnBarBtns::kBetTab) << "a finished tab change cancelled the pending switch";
}

} // namespace
