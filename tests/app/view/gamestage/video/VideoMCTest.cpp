/*
 * Drives the video band through its calls and events on a hand-advanced clock, with fake sounds
 * and a fake question box. The view is either on, with its connection running, or closed, with the
 * dealer animation in the video's place. Card, redeal and round events keep one list of the hand,
 * and the dealer draws from it when the video goes off. Used-up reconnects lead to a yes/no
 * question, and the views share one flag so that a single question is open at a time. Settings in
 * globals are filled before each fixture test and cleared after it.
 */
#include "view/gamestage/video/VideoMC.h"

#include "Param.h"
#include "events/MessageBoxEvent.h"
#include "events/SocketEvent.h"
#include "net/VideoConnection.h"
#include "sound/SoundFactory.h"
#include "view/CountDownDigits.h"
#include "view/CountDownMC.h"
#include "view/Langnage.h"
#include "view/PaiMC.h"
#include "view/ThemeDefaults.h"
#include "view/marquee/MarqueeMc.h"
#include "view/video/DealerAction.h"
#include "view/video/DealerHands.h"
#include "view/video/DealerMC.h"
#include "view/video/DealerTimeline.h"
#include "view/video/VideoSettingBtn.h"
#include "vos/FaPaiData.h"
#include "vos/GameInfoData.h"
#include "vos/TongJiData.h"
#include "vos/VideoConfig.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Video.h"

#include "support/FakeQuestionVideo.h"
#include "support/FakeSoundBackend.h"
#include "support/LogCapture.h"
#include "support/VideoConfigs.h"

#include <gtest/gtest.h>

namespace {

using T = DealerTimeline;

using TestVideo = FakeQuestionVideo;
using FakeBox = FakeQuestionBox;

// A table with two lines; line 1 has no low-quality video for camera 2.
std::shared_ptr<VideoConfig> twoLines()
{
    auto cfg = videoLines(2);
    // The indexes are line, quality and camera, from 0, with quality 1 the low one. An empty
    // address means the table has no such video.
    cfg->list[1][1][1].clear();
    return cfg;
}

SocketEvent fapai(int id, int position)
{
    FaPaiData d;
    // Even deal positions belong to the banker and odd ones to the player, so position 4 makes a
    // banker's card.
    d.pai = PaiValue{id, position, position % 2 == 0};
    return SocketEvent(SocketEvent::FAPAI, QVariant::fromValue(d));
}

// The view is created with the members, after the clock scope and the stage it needs, and before
// SetUp runs. It is a plain pointer that TearDown deletes while the stage still exists.
class VideoMCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SoundFactory::reset();
        SoundFactory::soundlang = QStringLiteral("zh");
        ThemeDefaults::install(stage.theme());
        Param::videocfg = twoLines();
        Param::isTestUser = false;
        Param::stageWidth = 480;
        Param::stageHeight = 800;
        view->setWidth(480);
        // The settings in Param are in place by now, so this layout is the one the tests measure.
        view->validateNow();
    }
    void TearDown() override
    {
        // Some tests have already disposed the view, so a repeated dispose must be harmless.
        view->dispose();
        delete view;
        Param::videocfg.reset();
        Param::stageWidth = 0;
        Param::stageHeight = 0;
        Param::isTestUser = false;
        // The language is a global that the notices test leaves changed.
        Langnage::setLangnage(1);
        SoundFactory::reset();
    }
    DealerMC* mc() const { return view->dealer_mc->mc(); }
    int cardIn(bool banker, int n) const
    {
        const auto children = mc()->slot(banker, n)->childItems();
        // Anything but a single card gives -100 minus the number of children: -100 for an empty
        // place, -102 for two cards. A failed comparison then shows what was there.
        if (children.size() != 1)
            return -100 - int(children.size());
        return int(static_cast<PaiMC*>(children.first()->toGraphicsObject())->id());
    }
    // Visibility is asked relative to the dealer clip, so a place can be checked even while the
    // whole dealer is hidden behind the video.
    bool placeShown(bool banker, int n) const { return mc()->slot(banker, n)->isVisibleTo(mc()); }
    void exhaustReconnects(VideoMC* v)
    {
        // Puts the count past the maximum, so that the error is taken as used-up reconnects and
        // not as a plain connection error.
        v->nc()->setReconnectTimes(VideoConnection::MAX_RECONNECT_TIMES + 1);
        v->nc()->dispatchEvent(VideoConnection::ON_ERROR);
    }

    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    FakeSoundBackend sounds;
    rt::Stage stage{rt::Stage::Metrics{QSize(480, 800), 240}};
    TestVideo* view = new TestVideo(&stage.layer(rt::Stage::Layer::Screen));
};

TEST(VideoMCUrlTest, SplitsAtTheLastSlash)
{
    const struct
    {
        const char* url;
        const char* rtmp;
        const char* name;
    } cases[] = {
        {"rtmp://h:1935/live/T01-1-hq-1", "rtmp://h:1935/live", "T01-1-hq-1"},
        {"rtmp://h/app/inner/stream", "rtmp://h/app/inner", "stream"},
        {"streamonly", "", "streamonly"},
        {"rtmp://h/live/", "rtmp://h/live", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // All up to the last slash is the server address and the rest is the stream name. Without
        // a slash the whole text is the name, and with a slash at the end the name is empty.
        const VideoMC::UrlParts parts = VideoMC::splitUrl(QString::fromLatin1(c.url));
        EXPECT_EQ(parts.rtmp, QString::fromLatin1(c.rtmp)) << c.url;
        EXPECT_EQ(parts.streamName, QString::fromLatin1(c.name)) << c.url;
        // Qt compares a null string equal to an empty one, so the comparison above cannot tell
        // them apart.
        EXPECT_FALSE(parts.rtmp.isNull()) << c.url;
    }
}

TEST(VideoMCLayoutTest, BandByStageShapeWithTheFourThreePictureCentred)
{
    const struct
    {
        qreal w, stageW, stageH, band;
        QRectF picture;
    } cases[] = {
        {320, 320, 480, 180, QRectF(40, 0, 240, 180)},   // exactly 1.5: 16:9
        {480, 480, 800, 360, QRectF(0, 0, 480, 360)},    // taller: 4:3
        {640, 640, 960, 360, QRectF(80, 0, 480, 360)},   // exactly 1.5
        {640, 640, 1136, 480, QRectF(0, 0, 640, 480)},   // 4:3
        {480, 480, 720.9, 270, QRectF(60, 0, 360, 270)}, // whole pixels decide
        {500, 500, 800, 375, QRectF(0, 0, 500, 375)},
    };
    for (const auto& c : cases) {
        // A stage height up to 1.5 times the width gives a 16:9 band, a taller one 4:3. For 320 by
        // 480 the band is 320 * 9 / 16 = 180, the 4:3 picture in it is 240 wide, and (320 - 240) /
        // 2 = 40 is left on each side. A height of 720.9 counts as 720, which at width 480 is
        // still exactly 1.5.
        const VideoMC::Layout l = VideoMC::layoutFor(c.w, c.stageW, c.stageH);
        EXPECT_EQ(l.height, c.band) << c.stageW << "x" << c.stageH;
        EXPECT_EQ(l.picture, c.picture) << c.stageW << "x" << c.stageH;
    }
}

TEST_F(VideoMCTest, BuildsItsChildrenInOrderAndIsTheInstance)
{
    EXPECT_EQ(VideoMC::instance(), view);
    QStringList order;
    // Child items come in stacking order, so this also checks that the settings button lies above
    // the rest.
    for (QGraphicsItem* child : view->childItems())
        order << child->toGraphicsObject()->objectName();
    EXPECT_EQ(order, QStringList({"picture", "dealer_mc", "marquee", "timer_mc", "settingBtn"}));
    EXPECT_DOUBLE_EQ(view->timer_mc->opacity(), 0.8);
    EXPECT_DOUBLE_EQ(view->settingBtn->opacity(), 0.6);
    // The band itself takes no mouse buttons, so a press on the picture is not consumed by it.
    EXPECT_EQ(view->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_TRUE(std::isnan(view->lineIndex));
    EXPECT_TRUE(std::isnan(view->cameraIndex));
    EXPECT_FALSE(view->close());
    EXPECT_FALSE(view->dealer_mc->isVisible());
}

TEST_F(VideoMCTest, LaysOutTheBandAndItsCornerItems)
{
    // 480x800 at DPI 240: a 4:3 band, the button one and a half times its size.
    EXPECT_EQ(view->measuredHeight(), 360);
    // The stage keeps its 480 by 800 shape, so a width of 320 still gets a 4:3 band: 320 * 3 / 4 =
    // 240.
    EXPECT_EQ(view->preferredHeightForWidth(320), 240);
    EXPECT_EQ(view->height(), 360);
    EXPECT_EQ(view->dealer_mc->pos(), QPointF(0, 0));
    // The dealer's art is 400 by 300 units and is stretched to fill the band.
    EXPECT_DOUBLE_EQ(view->dealer_mc->scaleX(), 480.0 / 400);
    EXPECT_DOUBLE_EQ(view->dealer_mc->scaleY(), 360.0 / 300);
    EXPECT_EQ(view->video->width(), 480);
    EXPECT_EQ(view->video->height(), 360);
    EXPECT_DOUBLE_EQ(view->marquee->scale(), 480.0 / MarqueeMc::kWindowWidthPx);
    EXPECT_DOUBLE_EQ(view->settingBtn->scale(), 1.5);
    // The 44 units of the button grow with the density but the margin of 5 does not: 480 - 66 - 5
    // = 409.
    EXPECT_EQ(view->settingBtn->x(), 480 - 44 * 1.5 - 5);
    EXPECT_EQ(view->settingBtn->y(), 10);
    EXPECT_EQ(view->timer_mc->pos(), QPointF(10, 10));
}

TEST(VideoMCDpiTest, TheSettingsButtonGrowsWithTheDensityAndTheCountdownKeepsItsSize)
{
    // Each density needs a stage of its own. The 640 by 960 stage has the 1.5 shape, so the band
    // stays 360 high and only the button's scale and position vary.
    for (auto [dpi, scale] : {std::pair{160, 1.0}, {240, 1.5}, {320, 2.0}}) {
        rt::ManualClock clock;
        rt::ClockScope scope(clock);
        rt::Stage stage(rt::Stage::Metrics{QSize(640, 960), dpi});
        ThemeDefaults::install(stage.theme());
        auto* view = new VideoMC(&stage.layer(rt::Stage::Layer::Screen));
        view->setPercentWidth(100);
        view->validateNow();
        EXPECT_EQ(view->height(), 360) << dpi;
        EXPECT_DOUBLE_EQ(view->settingBtn->scale(), scale) << dpi;
        EXPECT_DOUBLE_EQ(view->timer_mc->scale(), 1.0) << dpi;
        // The right edge stays 5 from the border, so x goes from 591 at scale 1 to 547 at scale 2.
        EXPECT_EQ(view->settingBtn->x(), 640 - 44 * scale - 5) << dpi;
        view->dispose();
    }
}

TEST_F(VideoMCTest, TheFirstChoiceConnectsTheSameChoiceAgainDoesNothing)
{
    view->selectVideo(0, false, 0);
    EXPECT_EQ(view->rtmp, QStringLiteral("rtmp://127.0.0.1:9/live"));
    EXPECT_EQ(view->streamName, QStringLiteral("T-0-1-0"));
    EXPECT_EQ(view->nc()->uri(), view->rtmp);
    EXPECT_TRUE(view->nc()->isConnecting());
    EXPECT_FALSE(view->close());
    // Closing by hand leaves a mark that a new connection would clear, so finding it still set
    // after the repeated choice proves that nothing was reconnected.
    view->nc()->manualClose();
    view->selectVideo(0, false, 0);
    EXPECT_TRUE(view->nc()->isManualClose());
    // High quality is quality 0 in the table.
    view->selectVideo(1, true, 1);
    EXPECT_EQ(view->streamName, QStringLiteral("T-1-0-1"));
    EXPECT_EQ(view->lineIndex, 1);
    EXPECT_TRUE(view->highQuality);
    EXPECT_EQ(view->cameraIndex, 1);
    // The same choice while the video is off connects again.
    view->setClose(true);
    EXPECT_TRUE(view->nc()->isManualClose());
    view->selectVideo(1, true, 1);
    EXPECT_FALSE(view->close());
    EXPECT_FALSE(view->nc()->isManualClose());
    EXPECT_FALSE(view->dealer_mc->isVisible());
}

TEST_F(VideoMCTest, NoVideoForTheChoiceShowsTheDealerWithALogLine)
{
    {
        // The inner block ends this capture before the next one starts, so the two log messages
        // are checked apart.
        LogCapture log;
        view->selectVideo(1, false, 1); // the entry the table lacks
        EXPECT_TRUE(view->close());
        EXPECT_TRUE(view->dealer_mc->isVisible());
        EXPECT_FALSE(view->video->isVisible());
        EXPECT_FALSE(view->nc()->isConnecting());
        EXPECT_TRUE(log.contains(QStringLiteral("没有该视讯的地址")));
        // The choice is remembered even though it cannot be played.
        EXPECT_EQ(view->lineIndex, 1);
    }
    // Now there is no table at all, which is reported with a different message from a missing
    // entry.
    Param::videocfg.reset();
    LogCapture log;
    view->selectVideo(0, true, 0);
    EXPECT_TRUE(view->close());
    EXPECT_TRUE(view->dealer_mc->isVisible());
    EXPECT_TRUE(log.contains(QStringLiteral("没有视讯配置")));
}

TEST_F(VideoMCTest, TheDemoAccountNeverConnectsAndSeesNoNotices)
{
    Param::isTestUser = true;
    view->selectVideo(0, false, 0);
    EXPECT_TRUE(view->close());
    // The address was never handed to the connection, so the demo account is stopped before
    // connecting and not cut off afterwards.
    EXPECT_TRUE(view->nc()->uri().isEmpty());
    EXPECT_FALSE(view->nc()->isConnecting());
    EXPECT_TRUE(view->dealer_mc->isVisible());
    SocketEvent notice(SocketEvent::UPDATE_MESSAGE, QStringList({"中文", "English", "ไทย"}));
    view->onMarquee(notice);
    EXPECT_FALSE(view->marquee->isVisible());
}

TEST_F(VideoMCTest, SwitchingOffMidHandShowsTheHandsCardsInTheirPlaces)
{
    view->selectVideo(0, false, 0);
    for (const auto& [id, position] : {std::pair{1, 1}, {14, 2}, {27, 3}, {40, 4}, {5, 5}}) {
        SocketEvent card = fapai(id, position);
        view->onFapai(card);
    }
    // While the video is on, the cards are only collected and the dealer's places stay hidden.
    EXPECT_FALSE(placeShown(false, 1));
    view->setClose(true);
    // Places are read straight after switching off, with no time advanced, so the collected cards
    // are laid down without gestures. Positions alternate between player and banker: 1, 3 and 5
    // fill the player's three places, 2 and 4 the banker's first two.
    EXPECT_EQ(cardIn(false, 1), 1);
    EXPECT_EQ(cardIn(true, 1), 14);
    EXPECT_EQ(cardIn(false, 2), 27);
    EXPECT_EQ(cardIn(true, 2), 40);
    EXPECT_EQ(cardIn(false, 3), 5);
    EXPECT_TRUE(placeShown(false, 3));
    EXPECT_FALSE(placeShown(true, 3));
    EXPECT_FALSE(view->video->isVisible());
    EXPECT_TRUE(view->nc()->isManualClose());
    // The sixth card is dealt with the gesture into the banker's third place.
    auto sixth = fapai(50, 6);
    view->onFapai(sixth);
    EXPECT_EQ(cardIn(true, 3), 50);
    EXPECT_EQ(mc()->hand_mc->currentFrame(), T::kHandSend);
    // Gives the dealing gesture time to end, after which the card's place must be visible.
    clock.advance(2000);
    EXPECT_TRUE(placeShown(true, 3));
}

TEST_F(VideoMCTest, CardsGoToThePlaceOfTheirDealPosition)
{
    view->setClose(true);
    // Status cards of a hand entered midway, then a card dealt again to a position.
    GameInfoData info;
    info.pais = {QVariant::fromValue(PaiValue{10, 1, false}), QVariant::fromValue(PaiValue{11, 2, true})};
    SocketEvent status(SocketEvent::GAME_INFO_RETURN, QVariant::fromValue(info));
    // A status event brings the cards already on the table, and they are shown at once without a
    // gesture.
    view->onGameInfoReturn(status);
    EXPECT_EQ(cardIn(false, 1), 10);
    EXPECT_EQ(cardIn(true, 1), 11);
    EXPECT_TRUE(placeShown(true, 1));
    auto third = fapai(12, 3);
    view->onFapai(third);
    EXPECT_EQ(cardIn(false, 2), 12);
    auto again = fapai(20, 3);
    view->onFapai(again);
    clock.advance(2000);
    EXPECT_EQ(cardIn(false, 2), 20);
    // The second card for position 3 replaced the first, in the list as on the table. Appending it
    // would have made the size 4.
    ASSERT_EQ(view->pais().size(), 3u);
    EXPECT_EQ(view->pais()[2].id, 20);
    // Out of range: ignored with a warning.
    for (int position : {0, 7, -1}) {
        // A new capture for each position, so a warning from the previous pass cannot satisfy this
        // one. Positions run from 1 to 6, and 0 and 7 are the nearest values outside.
        LogCapture log;
        auto bad = fapai(30, position);
        view->onFapai(bad);
        EXPECT_TRUE(log.contains(QStringLiteral("发牌位置超出范围"))) << position;
    }
    EXPECT_EQ(view->pais().size(), 3u);
}

TEST_F(VideoMCTest, ARedealClearsTheDealersCardsAndTheHandsList)
{
    view->setClose(true);
    auto first = fapai(3, 1);
    view->onFapai(first);
    clock.advance(2000);
    ASSERT_EQ(cardIn(false, 1), 3);
    SocketEvent redeal(SocketEvent::REFAPAI);
    view->onReFapai(redeal);
    EXPECT_TRUE(view->pais().empty());
    EXPECT_TRUE(mc()->slot(false, 1)->childItems().isEmpty());
    // Switched off and on again, nothing of the old deal comes back.
    view->setClose(false);
    view->setClose(true);
    EXPECT_TRUE(mc()->slot(false, 1)->childItems().isEmpty());
}

TEST_F(VideoMCTest, CardsDealtWhileTheVideoIsOnWaitForTheDealer)
{
    view->selectVideo(0, false, 0);
    auto card = fapai(7, 2);
    view->onFapai(card);
    // The card is in the list by now but not on the dealer's table, because the video is showing.
    EXPECT_TRUE(mc()->slot(true, 1)->childItems().isEmpty());
    SocketEvent round(SocketEvent::NEW_ROUND);
    view->onNewRun(round);
    // A new round empties the list too; otherwise a later switch to the dealer would show the last
    // hand's cards.
    EXPECT_TRUE(view->pais().empty());
}

TEST_F(VideoMCTest, TheCountdownReachingZeroPreparesTheDealerOnce)
{
    view->selectVideo(0, false, 0);
    view->countDown(0);
    // With the video on, reaching zero leaves the dealer's hand at rest.
    EXPECT_EQ(mc()->hand_mc->currentFrame(), T::kHandRest);
    view->setClose(true);
    view->countDown(5);
    // The badge's frames count from 1 and its values from 0, so value 5 is frame 6.
    EXPECT_EQ(view->timer_mc->_mc->currentFrame(), 6);
    EXPECT_EQ(mc()->hand_mc->currentFrame(), T::kHandRest);
    view->countDown(0);
    EXPECT_EQ(mc()->hand_mc->currentFrame(), T::kHandPrepare);
    clock.advance(2000);
    SocketEvent round(SocketEvent::NEW_ROUND);
    view->onNewRun(round);
    clock.advance(2000);
    // No higher value came since the last zero, so this is a repeat and not a new arrival at zero,
    // and the hand stays at rest.
    view->countDown(0);
    EXPECT_EQ(mc()->hand_mc->currentFrame(), T::kHandRest);
    // A value the badge cannot show hides it.
    view->countDown(-1);
    EXPECT_FALSE(view->timer_mc->isVisible());
}

TEST_F(VideoMCTest, TheSettlementPlaysTheWinnersGestureShownOrNot)
{
    const std::pair<int, int> cases[] = {{11, T::kHandPlayerWin}, {20, T::kHandBankerWin}, {33, T::kHandTie}};
    for (const auto& [flag, frame] : cases) {
        TongJiData d;
        d.winner = Winner(flag);
        SocketEvent e(SocketEvent::TONG_JI, QVariant::fromValue(d));
        // The view was never switched off, so the dealer is hidden here and must still play the
        // gesture.
        view->onTongJi(e);
        EXPECT_EQ(mc()->hand_mc->currentFrame(), frame) << flag;
        // Lets the gesture run out before the next winner is tried.
        clock.advance(2000);
    }
}

TEST_F(VideoMCTest, NoticesInTheLanguageOfTheScreenAndTheCornerItemsMoveBelow)
{
    // Each case a new notice: the same one twice in a row would be ignored.
    const std::pair<double, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}};
    int n = 0;
    for (const auto& [frame, item] : cases) {
        Langnage::setLangnage(frame);
        ++n;
        // The spaces and the tab around the texts are there to check that a notice is trimmed
        // before it is shown.
        const QStringList texts = {QStringLiteral(" 公告%1 ").arg(n), QStringLiteral("Notice %1\t").arg(n),
                                   QStringLiteral("ประกาศ %1").arg(n)};
        SocketEvent notice(SocketEvent::UPDATE_MESSAGE, texts);
        view->onMarquee(notice);
        EXPECT_TRUE(view->marquee->isVisible()) << frame;
        EXPECT_EQ(view->marquee->txt->text(), texts[item].trimmed()) << frame;
    }
    // The marquee is scaled to the band's width of 480, so its height scales by the same factor.
    // The corner items sit 5 below it.
    const qreal below = MarqueeMc::kWindowHeightPx * 480 / MarqueeMc::kWindowWidthPx + 5;
    EXPECT_EQ(view->settingBtn->y(), below);
    EXPECT_EQ(view->timer_mc->y(), below);
    view->marquee->hide();
    // The items return as soon as the marquee hides, with no layout call in between.
    EXPECT_EQ(view->settingBtn->y(), 10);
    EXPECT_EQ(view->timer_mc->y(), 10);
    // A notice without the text for the language shows nothing.
    LogCapture log;
    // The language is still frame 4, left by the last case, which needs the third text, and this
    // notice has just one.
    SocketEvent shortNotice(SocketEvent::UPDATE_MESSAGE, QStringList({"中文"}));
    view->onMarquee(shortNotice);
    EXPECT_FALSE(view->marquee->isVisible());
    EXPECT_FALSE(log.lines.isEmpty());
}

TEST_F(VideoMCTest, AnIOErrorGoesStraightToTheDealer)
{
    view->selectVideo(0, false, 0);
    // The reconnect count is not past the maximum here, so no question is asked.
    view->nc()->dispatchEvent(VideoConnection::ON_ERROR);
    EXPECT_TRUE(view->close());
    EXPECT_TRUE(view->dealer_mc->isVisible());
    EXPECT_TRUE(view->boxes.empty());
}

TEST_F(VideoMCTest, UsedUpReconnectsAskOnceAndYesShowsTheDealer)
{
    view->selectVideo(0, false, 0);
    exhaustReconnects(view);
    ASSERT_EQ(view->boxes.size(), 1u);
    EXPECT_TRUE(VideoMC::isPopUp());
    // A second exhaustion, also from another view, opens no second question.
    exhaustReconnects(view);
    // The pop-up flag is shared by the views, so a question open in one must keep the other from
    // asking.
    auto* other = new TestVideo(&stage.layer(rt::Stage::Layer::Screen));
    other->selectVideo(0, false, 0);
    exhaustReconnects(other);
    EXPECT_EQ(view->boxes.size(), 1u);
    EXPECT_TRUE(other->boxes.empty());
    view->boxes[0]->answer(true);
    EXPECT_FALSE(VideoMC::isPopUp());
    EXPECT_TRUE(view->close());
    EXPECT_TRUE(view->dealer_mc->isVisible());
    // After the answer the next exhaustion asks again.
    other->dispose();
    delete other;
    // Yes switched the video off, so it has to be chosen again before its reconnects can run out.
    view->selectVideo(0, false, 0);
    exhaustReconnects(view);
    EXPECT_EQ(view->boxes.size(), 2u);
}

TEST_F(VideoMCTest, NoKeepsTheVideoAndStartsOverWithFreshReconnects)
{
    view->selectVideo(0, false, 0);
    exhaustReconnects(view);
    ASSERT_EQ(view->boxes.size(), 1u);
    // Without this the connection might still be connecting from before, and the checks below
    // would not show that No started it again.
    view->nc()->manualClose();
    view->boxes[0]->answer(false);
    EXPECT_FALSE(VideoMC::isPopUp());
    EXPECT_FALSE(view->close());
    EXPECT_EQ(view->nc()->reconnectTimes(), 0);
    EXPECT_TRUE(view->nc()->isConnecting());
    EXPECT_FALSE(view->nc()->isManualClose());
}

TEST_F(VideoMCTest, DisposingClosesItsQuestionAndALateAnswerDoesNothing)
{
    view->selectVideo(0, false, 0);
    exhaustReconnects(view);
    ASSERT_EQ(view->boxes.size(), 1u);
    // The view's list keeps owning the box after the dispose, so this pointer stays valid for the
    // late answers below.
    FakeBox* box = view->boxes[0].get();
    view->dispose();
    EXPECT_TRUE(box->closed);
    EXPECT_FALSE(VideoMC::isPopUp());
    box->answer(true);
    box->answer(false);
    // A Yes that still counted would have switched the video off.
    EXPECT_FALSE(view->close());
    EXPECT_FALSE(VideoMC::isPopUp());
}

TEST_F(VideoMCTest, AQuestionClosedWithoutAnAnswerDoesNotBlockTheNext)
{
    view->selectVideo(0, false, 0);
    exhaustReconnects(view);
    ASSERT_EQ(view->boxes.size(), 1u);
    // Destroys the box without an answer. The pop-up flag must follow the box's life and not wait
    // for a reply that never comes.
    view->boxes[0].reset();
    EXPECT_FALSE(VideoMC::isPopUp());
    // A different line is chosen because the video is still on and the same choice would do
    // nothing.
    view->selectVideo(1, false, 0);
    exhaustReconnects(view);
    // The emptied entry still counts in the list, so 2 means one new question.
    EXPECT_EQ(view->boxes.size(), 2u);
}

TEST_F(VideoMCTest, DisposeReleasesAllButTheSettingsButton)
{
    // Starts with the dealer showing, so disposing has to take down a dealer in use.
    view->setClose(true);
    view->dispose();
    EXPECT_EQ(VideoMC::instance(), nullptr);
    EXPECT_EQ(view->nc(), nullptr);
    EXPECT_EQ(view->ns(), nullptr);
    EXPECT_EQ(view->video, nullptr);
    EXPECT_EQ(view->dealer_mc, nullptr);
    EXPECT_EQ(view->marquee, nullptr);
    EXPECT_EQ(view->timer_mc, nullptr);
    // The button alone survives, so code that still refers to it after the dispose finds a live
    // item.
    ASSERT_NE(view->settingBtn, nullptr);
    QStringList left;
    for (QGraphicsItem* child : view->childItems())
        left << child->toGraphicsObject()->objectName();
    EXPECT_EQ(left, QStringList({"settingBtn"}));
    // Events after it left change nothing and do not crash.
    auto card = fapai(1, 1);
    view->onFapai(card);
    view->countDown(3);
    view->selectVideo(1, true, 1);
    view->setClose(false);
    // A second dispose finds its parts already gone and must do nothing; TearDown then calls it
    // once more.
    view->dispose();
    view->validateNow();
}

} // namespace
