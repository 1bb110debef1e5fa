/*
 * Runs the dealer on a hand-moved clock and checks what shows on which frame. Calls go to
 * DealerAction; the results are read from its DealerMC, which holds the hands, the face and three
 * card places for each side. An action sends the hands to a frame that carries a gesture clip, and
 * that clip's own frames decide when places appear or vanish and when the hands return to rest.
 * The tests step the clock by beats or in large jumps and compare the frames with the constants of
 * DealerTimeline.
 */
#include "view/video/DealerAction.h"

#include "view/PaiMC.h"
#include "view/video/DealerArt.h"
#include "view/video/DealerFace.h"
#include "view/video/DealerGesture.h"
#include "view/video/DealerHands.h"
#include "view/video/DealerMC.h"
#include "view/video/DealerTimeline.h"

#include "runtime/core/FrameClock.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"

#include "support/LogCapture.h"
#include "support/SceneHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using T = DealerTimeline;

// The order of the members matters. The scope needs the clock, the stage is built while the scope
// is in force so that its frame clock follows the manual one, and the dealer needs the stage's
// layer.
class DealerTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{QSize(480, 800), 160}};
    DealerAction* dealer = new DealerAction(&stage.layer(rt::Stage::Layer::Screen));
    DealerMC* mc = dealer->mc();

    // Moves the frame clock on by one beat (nothing happens when no clip plays).
    void beat()
    {
        // Goes 1 ms at a time and stops as soon as the frame count changes, so a beat does not run
        // over into the next one. The limit of 50 ms ends the loop when no frame comes.
        const qint64 before = stage.frameClock().frameCount();
        for (int ms = 0; ms < 50 && stage.frameClock().frameCount() == before; ++ms)
            clock.advance(1);
    }
    // The frames clip shows after each of n beats.
    std::vector<int> framesOver(rt::MovieClip* clip, int n)
    {
        // The frame showing before the first beat is not recorded: a clip on frame 1 yields 2, 3,
        // 4 for n = 3.
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            beat();
            out.push_back(clip->currentFrame());
        }
        return out;
    }
    // n counts from 1 to 3. slot() gives null for 4, and shown() and cardIn() use the result
    // without checking it.
    rt::MovieClip* place(bool banker, int n) const { return mc->slot(banker, n); }
    // Whether the place shows while the dealer does.
    bool shown(bool banker, int n) const { return place(banker, n)->isVisibleTo(mc); }
    DealerGesture* gesture(const char* name) const
    {
        return mc->hand_mc->gestureClip(QString::fromLatin1(name));
    }
    int cardIn(bool banker, int n) const
    {
        const auto children = place(banker, n)->childItems();
        // Anything but exactly one child yields a number that is no card used here: -100 for an
        // empty place, -102 for two cards. A match therefore also proves that no older card was
        // left behind.
        if (children.size() != 1)
            return -int(children.size()) - 100;
        return int(static_cast<PaiMC*>(children.first()->toGraphicsObject())->id());
    }
};

// Both ends are included, and from > to gives an empty list.
std::vector<int> range(int from, int to)
{
    std::vector<int> out;
    for (int f = from; f <= to; ++f)
        out.push_back(f);
    return out;
}

// Joins two frame lists, so an expected run with jumps can be written as a sum of ranges.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(DealerTest, StartsHiddenAtRestWithEmptyHiddenPlaces)
{
    EXPECT_FALSE(dealer->isVisible());
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
    EXPECT_EQ(mc->hand_mc->totalFrames(), 199);
    EXPECT_EQ(mc->face_mc->currentFrame(), 1);
    EXPECT_EQ(mc->face_mc->totalFrames(), 44);
    EXPECT_FALSE(mc->face_mc->isPlaying());
    for (bool banker : {false, true})
        for (int n = 1; n <= 3; ++n) {
            // Asserted rather than expected, because the next checks would dereference a null
            // place.
            ASSERT_NE(place(banker, n), nullptr);
            EXPECT_FALSE(shown(banker, n));
            EXPECT_TRUE(place(banker, n)->childItems().isEmpty());
        }
    EXPECT_EQ(mc->slot(false, 4), nullptr);
    EXPECT_FALSE(dealer->blinkTimer().running());
    // The places lie in the symbol's named order, under the hands and the head.
    QStringList order;
    // childItems() is sorted by stacking order, so the list runs from the bottom item to the top
    // one: the third places lie over the first two of both sides, and the face over the hands.
    for (QGraphicsItem* child : mc->childItems())
        order << child->toGraphicsObject()->objectName();
    EXPECT_EQ(order, QStringList({"x1", "x2", "z1", "z2", "x3", "z3", "hand_mc", "face_mc"}));
}

TEST_F(DealerTest, GestureClipsSitOnTheirFramesOfTheHands)
{
    // Takes frames from both ends of a gesture's stretch where it can: prepare_mc covers 1 and 14,
    // send_mc 20 and 99. On 15 and 19 the hands carry no gesture.
    const std::pair<int, const char*> cases[] = {{1, "prepare_mc"},   {14, "prepare_mc"}, {15, nullptr},
                                                 {19, nullptr},       {20, "send_mc"},    {99, "send_mc"},
                                                 {100, "recover_mc"}, {129, "xWin_mc"},   {155, "zWin_mc"},
                                                 {180, "hWin_mc"},    {199, "hWin_mc"}};
    for (const auto& [frame, name] : cases) {
        mc->hand_mc->gotoAndStop(frame);
        DealerGesture* active = mc->hand_mc->activeGesture();
        if (!name) {
            EXPECT_EQ(active, nullptr) << frame;
            continue;
        }
        ASSERT_NE(active, nullptr) << frame;
        EXPECT_EQ(active->objectName(), name) << frame;
        // Asked relative to the hands, since the dealer itself is still hidden here and a plain
        // isVisible() would be false.
        EXPECT_TRUE(active->isVisibleTo(mc->hand_mc));
        EXPECT_EQ(active->totalFrames(), T::frameCount(active->gesture()));
    }
}

TEST_F(DealerTest, TheSymbolsOwnShowPlaysTheFaceAndParksTheHands)
{
    // Goes to the symbol directly, not through the dealer. This parks the hands on kHandPrepare,
    // whereas the dealer's own show() and hide() leave them on kHandRest.
    mc->setVisible(false);
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandPrepare);
    EXPECT_EQ(mc->face_mc->currentFrame(), 1);
    EXPECT_FALSE(mc->face_mc->isPlaying());
    // Moves the hands away first, so that finding them on kHandPrepare afterwards can only come
    // from the show.
    mc->hand_mc->gotoAndStop(T::kHandRest);
    mc->setVisible(true);
    EXPECT_TRUE(mc->isVisibleTo(dealer));
    EXPECT_TRUE(mc->face_mc->isPlaying());
    EXPECT_EQ(mc->face_mc->currentFrame(), 1);
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandPrepare);
}

TEST_F(DealerTest, ShowAndHide)
{
    dealer->show();
    EXPECT_TRUE(dealer->isVisible());
    EXPECT_TRUE(dealer->blinkTimer().running());
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
    dealer->hide();
    EXPECT_FALSE(dealer->isVisible());
    EXPECT_FALSE(dealer->blinkTimer().running());
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
}

TEST_F(DealerTest, BlinksEveryFourSecondsAndLaughsOnEveryNinthTick)
{
    dealer->show();
    const qint64 start = clock.now();
    for (int tick = 1; tick <= 27; ++tick) {
        // Aims at an absolute time, so the 2000 ms spent at the end of each pass do not shift the
        // next tick; later passes advance by kBlinkMs - 2000.
        clock.advance(start + tick * DealerAction::kBlinkMs - clock.now());
        // 27 ticks cover three rounds, with laughs on ticks 9, 18 and 27.
        const bool laugh = tick % 9 == 0;
        ASSERT_TRUE(mc->face_mc->isPlaying()) << tick;
        const int first = laugh ? T::kJoyFirst : T::kBlinkFirst;
        EXPECT_GE(mc->face_mc->currentFrame(), first) << tick;
        // One frame of leeway, as a beat may fall within the same advance as the tick that started
        // the clip.
        EXPECT_LE(mc->face_mc->currentFrame(), first + 1) << tick;
        // Either ends on the resting face, stopped, well before the next tick.
        clock.advance(2000);
        EXPECT_EQ(mc->face_mc->currentFrame(), 1) << tick;
        EXPECT_FALSE(mc->face_mc->isPlaying()) << tick;
    }
}

TEST_F(DealerTest, HidingMidBlinkLeavesTheRestingFaceForGood)
{
    dealer->show();
    clock.advance(DealerAction::kBlinkMs);
    beat();
    ASSERT_TRUE(mc->face_mc->isPlaying());
    dealer->hide();
    EXPECT_EQ(mc->face_mc->currentFrame(), 1);
    EXPECT_FALSE(mc->face_mc->isPlaying());
    // Three periods go by while the timer is stopped, so no blink starts and no tick is counted.
    clock.advance(3 * DealerAction::kBlinkMs);
    EXPECT_EQ(mc->face_mc->currentFrame(), 1);
    // The tick count runs on over a hide: shown again, the eighth tick after the first is the laugh.
    dealer->show();
    // One tick was counted before the hide, so seven more make 8 and the one after that is the
    // ninth.
    clock.advance(7 * DealerAction::kBlinkMs);
    EXPECT_EQ(dealer->blinkTimer().currentCount(), 8);
    clock.advance(DealerAction::kBlinkMs);
    EXPECT_GE(mc->face_mc->currentFrame(), T::kJoyFirst);
}

TEST_F(DealerTest, PlayerCardShowsWhenTheHandLaysItDown)
{
    dealer->show();
    // The arguments are the side (0 for the player), the place from 1 to 3 and the card's id.
    dealer->sendPoker(0, 2, 5);
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandSend);
    DealerGesture* send = gesture("send_mc");
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->currentFrame(), 1);
    EXPECT_EQ(cardIn(false, 2), 5);
    auto* card = static_cast<PaiMC*>(place(false, 2)->childItems().first()->toGraphicsObject());
    EXPECT_DOUBLE_EQ(card->scaleY(), 1.2);
    EXPECT_DOUBLE_EQ(card->scaleX(), 1.0);
    // The jump from 14 happens as 14 comes, so 14 is never drawn.
    std::vector<int> frames;
    // Sixteen beats cover frames 2 to 13, then 23 to 25 after the jump, and one more beat that
    // stays on 25: 12 + 3 + 1.
    for (int i = 0; i < 16; ++i) {
        beat();
        frames.push_back(send->currentFrame());
        EXPECT_EQ(shown(false, 2), send->currentFrame() >= T::kSendPlayerShow) << send->currentFrame();
    }
    EXPECT_EQ(frames, range(2, 13) + range(23, 25) + std::vector<int>({25}));
    EXPECT_FALSE(send->isPlaying());
    // The hands stay on the dealing frames after a deal.
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandSend);
    // Further beats do not restart the stopped clip.
    EXPECT_EQ(framesOver(send, 3), std::vector<int>({25, 25, 25}));
}

TEST_F(DealerTest, BankerCardJumpsToTheBankerFramesAndShowsOnNineteen)
{
    dealer->show();
    dealer->sendPoker(1, 1, 40);
    DealerGesture* send = gesture("send_mc");
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(send->params().banker);
    // The gesture is told where to lay the card: the middle of the place it is dealt to.
    EXPECT_EQ(send->params().target, DealerArt::slotRect(true, 1).center());
    std::vector<int> frames;
    // After frame 2 the banker's deal goes straight to 15, so thirteen beats give 1 + 11 frames
    // and one more that stays on 25.
    for (int i = 0; i < 13; ++i) {
        beat();
        frames.push_back(send->currentFrame());
        EXPECT_EQ(shown(true, 1), send->currentFrame() >= T::kSendBankerShow) << send->currentFrame();
    }
    EXPECT_EQ(frames, std::vector<int>({2}) + range(15, 25) + std::vector<int>({25}));
    EXPECT_EQ(cardIn(true, 1), 40);
}

TEST_F(DealerTest, AnyTypeButZeroIsTheBanker)
{
    dealer->show();
    // Side 7 lands with the banker, since only 0 stands for the player.
    dealer->showPoker(7, 3, 12);
    EXPECT_EQ(cardIn(true, 3), 12);
    EXPECT_TRUE(shown(true, 3));
}

TEST_F(DealerTest, APlaceOutsideOneToThreeIsRefusedWithAWarning)
{
    dealer->show();
    for (int index : {4, 0, -1}) {
        // A new capture for each index, so that a message about an earlier one cannot satisfy this
        // check.
        LogCapture log;
        dealer->sendPoker(0, index, 3);
        dealer->showPoker(1, index, 3);
        EXPECT_TRUE(log.contains(QStringLiteral("error:") + QString::number(index))) << index;
    }
    // The refusal comes before anything moves: the hands are still at rest and no place has
    // received a card.
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
    for (bool banker : {false, true})
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(place(banker, n)->childItems().isEmpty());
}

TEST_F(DealerTest, ShowPokerPutsTheCardAtOnceAndLeavesTheHands)
{
    dealer->show();
    dealer->showPoker(0, 3, 9);
    // No beat has passed since the call, so the place is shown by showPoker() itself and not by a
    // gesture.
    EXPECT_TRUE(shown(false, 3));
    EXPECT_EQ(cardIn(false, 3), 9);
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
}

TEST_F(DealerTest, ACardDealtAgainToAPlaceReplacesTheOneThere)
{
    dealer->show();
    dealer->showPoker(0, 1, 5);
    dealer->showPoker(0, 1, 6);
    EXPECT_EQ(cardIn(false, 1), 6);
    dealer->sendPoker(0, 1, 7);
    // Long enough for the whole dealing gesture, so the third card has been laid down by now.
    clock.advance(2000);
    EXPECT_EQ(cardIn(false, 1), 7);
    EXPECT_TRUE(shown(false, 1));
}

TEST_F(DealerTest, ADealCutShortShowsItsCardAndTheNextKeepsItsOrder)
{
    dealer->show();
    dealer->sendPoker(0, 1, 1);
    // Two beats bring the clip to frame 3, well before the frame that shows the player's card.
    beat();
    beat();
    ASSERT_FALSE(shown(false, 1));
    // The banker's card comes before the player's has been laid down.
    dealer->sendPoker(1, 1, 2);
    // Starting a new deal first completes the interrupted one by showing its place at once.
    // Without that the first card would stay hidden, as the restarted clip now serves the banker.
    EXPECT_TRUE(shown(false, 1));
    EXPECT_FALSE(shown(true, 1));
    DealerGesture* send = gesture("send_mc");
    // Twenty beats are more than the thirteen that a banker's deal needs to come to a stop.
    for (int i = 0; i < 20; ++i) {
        beat();
        EXPECT_EQ(shown(true, 1), send->currentFrame() >= T::kSendBankerShow) << send->currentFrame();
    }
    EXPECT_EQ(cardIn(false, 1), 1);
    EXPECT_EQ(cardIn(true, 1), 2);
}

TEST_F(DealerTest, AnyStepOfTheClockKeepsTheOrder)
{
    // A slow machine catches up on many beats at once: each still passes frame by frame.
    dealer->show();
    dealer->sendPoker(1, 2, 20);
    // One jump over the whole gesture must still pass the frame that shows the card, or the place
    // would stay hidden.
    clock.advance(5000);
    EXPECT_TRUE(shown(true, 2));
    EXPECT_EQ(gesture("send_mc")->currentFrame(), T::kSendFrames);
    dealer->clearPoker();
    clock.advance(5000);
    EXPECT_FALSE(shown(true, 2));
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
}

TEST_F(DealerTest, ClearingWhileShownEmptiesAtOnceAndHidesOnTheGestureFrames)
{
    dealer->show();
    dealer->showPoker(0, 1, 1);
    dealer->showPoker(0, 3, 3);
    dealer->showPoker(1, 2, 2);
    dealer->clearPoker();
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRecover);
    DealerGesture* recover = gesture("recover_mc");
    ASSERT_NE(recover, nullptr);
    EXPECT_TRUE(recover->params().playerCards);
    EXPECT_TRUE(recover->params().bankerCards);
    for (bool banker : {false, true})
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(place(banker, n)->childItems().isEmpty());
    // The card is gone but its place still shows; the gesture hides it later, on its own frame.
    EXPECT_TRUE(shown(false, 1));
    // Nineteen beats bring the clip to its last frame, and on that same beat the hands return to
    // rest.
    for (int i = 0; i < 19; ++i) {
        beat();
        const int f = recover->currentFrame();
        EXPECT_EQ(shown(false, 1), f < T::kRecoverPlayer) << f;
        EXPECT_EQ(shown(false, 3), f < T::kRecoverPlayer) << f;
        EXPECT_EQ(shown(true, 2), f < T::kRecoverBanker) << f;
    }
    EXPECT_EQ(recover->currentFrame(), T::kRecoverFrames);
    EXPECT_FALSE(recover->isPlaying());
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
}

TEST_F(DealerTest, ClearingWhileHiddenEmptiesButKeepsThePlacesShowing)
{
    dealer->show();
    dealer->showPoker(0, 2, 4);
    dealer->hide();
    // hide() itself cleared them without a gesture.
    EXPECT_TRUE(place(false, 2)->childItems().isEmpty());
    // No gesture ran, so nothing hid the place. shown() asks relative to mc, which is why it can
    // be true while the dealer is hidden.
    EXPECT_TRUE(shown(false, 2));
    dealer->showPoker(0, 2, 4);
    dealer->clearPoker();
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
    EXPECT_TRUE(place(false, 2)->childItems().isEmpty());
    EXPECT_TRUE(shown(false, 2));
    // Shown again, the next deal still appears only when it is laid down.
    dealer->show();
    dealer->sendPoker(0, 2, 8);
    // sendPoker() hides the place again before the gesture starts; left visible, the card would
    // appear before the hand lays it down.
    EXPECT_FALSE(shown(false, 2));
}

TEST_F(DealerTest, WinnerGesturesPlayShownOrNotAndReturnToRest)
{
    // 1 is the player and 2 the banker. Every other value tried, 0 and 9 as well as 3, plays the
    // tie.
    const std::pair<int, int> cases[] = {
        {1, T::kHandPlayerWin}, {2, T::kHandBankerWin}, {3, T::kHandTie}, {0, T::kHandTie}, {9, T::kHandTie}};
    // Inside this loop the name shown means this flag and not the fixture's method.
    for (bool shown : {true, false}) {
        shown ? dealer->show() : dealer->hide();
        for (const auto& [win, frame] : cases) {
            dealer->showWin(win);
            EXPECT_EQ(mc->hand_mc->currentFrame(), frame) << win;
            DealerGesture* g = mc->hand_mc->activeGesture();
            ASSERT_NE(g, nullptr);
            // The clip is on frame 1 after the call, so nineteen beats run through 2 to 20, and
            // the last one puts the hands back to rest.
            EXPECT_EQ(framesOver(g, 19), range(2, 20)) << win;
            EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest) << win;
        }
    }
}

TEST_F(DealerTest, PreparationPlaysOnceThroughAndRests)
{
    dealer->show();
    dealer->prepareSendPoker();
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandPrepare);
    DealerGesture* prepare = gesture("prepare_mc");
    ASSERT_NE(prepare, nullptr);
    // Thirteen beats take this shorter gesture from frame 1 to its last, 14.
    EXPECT_EQ(framesOver(prepare, 13), range(2, 14));
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandRest);
    EXPECT_FALSE(prepare->isPlaying());
}

TEST_F(DealerTest, AGestureCutShortByAnotherDoesNotSendTheHandsToRestLater)
{
    dealer->show();
    dealer->showWin(1);
    beat();
    dealer->sendPoker(0, 1, 1);
    // Ample time for the interrupted winner gesture to have reached its end, had it gone on
    // playing.
    clock.advance(5000);
    // Still on the dealing frames: the winner gesture's end did not come.
    EXPECT_EQ(mc->hand_mc->currentFrame(), T::kHandSend);
    EXPECT_TRUE(shown(false, 1));
}

TEST_F(DealerTest, SuitFrames)
{
    // Takes the first and last id of each run of thirteen: 0 to 12 give 2, 13 to 25 give 1, 26 to
    // 38 give 4 and 39 to 51 give 3. Ids just outside, -1 and 52, also give 3.
    const std::pair<int, int> cases[] = {{0, 2},  {12, 2}, {13, 1}, {25, 1}, {26, 4},
                                         {38, 4}, {39, 3}, {51, 3}, {52, 3}, {-1, 3}};
    for (const auto& [id, frame] : cases)
        EXPECT_EQ(DealerAction::getHuase(id), frame) << id;
}

} // namespace

namespace {

// Pictures of the dealer for a person to look at: at rest, dealing to each side, with six
// cards, and each winner's gesture.
TEST_F(DealerTest, Artifacts)
{
    // The dealer measures 400 x 300, and 1.6 times that is the size checked for each picture.
    const qreal scale = 1.6; // 640 x 480
    auto save = [&](const char* name) {
        const QImage image = SceneHelpers::renderItem(*dealer, scale, Qt::black);
        EXPECT_EQ(image.size(), QSize(640, 480)) << name;
        SceneHelpers::savePng(image, QStringLiteral("video/dealer_%1").arg(QLatin1String(name)));
    };
    auto beats = [&](int n) {
        for (int i = 0; i < n; ++i)
            beat();
    };
    dealer->show();
    save("rest");
    dealer->sendPoker(0, 1, 13);
    beats(5);
    save("deal_player");
    // Lets the deal finish, so that the next one starts from a completed gesture and does not cut
    // this one short.
    clock.advance(2000);
    dealer->sendPoker(1, 1, 30);
    beats(4);
    save("deal_banker");
    clock.advance(2000);
    const int ids[] = {13, 30, 9, 47, 25, 1};
    // Alternates the sides and moves on a place after each pair: i = 0 is the player's first
    // place, i = 3 the banker's second and i = 5 the banker's third. The cards dealt above are
    // replaced by ones with the same ids.
    for (int i = 0; i < 6; ++i)
        dealer->showPoker(i % 2, i / 2 + 1, ids[i]);
    save("six_cards");
    const std::pair<int, const char*> wins[] = {{1, "win_player"}, {2, "win_banker"}, {3, "win_tie"}};
    for (const auto& [win, name] : wins) {
        dealer->showWin(win);
        // Eight beats stop on frame 9 of 20, in the middle of the gesture.
        beats(8);
        save(name);
        clock.advance(2000);
    }
    dealer->clearPoker();
    beats(7);
    save("collect");
    clock.advance(2000);
    dealer->faceAction(2);
    beats(8);
    save("laugh");
}

} // namespace
