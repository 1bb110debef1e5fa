/*
 * Drives a HistoryBar in a scene through its event handlers and through touches, and checks which
 * board is visible and what the boards hold. onGameInfo() and onNew() supply the hand number,
 * onTimeOut() starts a break, and onGetData() draws a snapshot only from hand two on and outside a
 * break. A snapshot that is drawn fills the big road, the bead plate and the derived roads
 * together, whichever of them is visible. The tests at the end use the three board classes without
 * the bar and check scrolling, cell lifetime and layer positions.
 */
#include "Hands.h"

#include "view/LabelMC.h"

#include "view/history/DaluMC.h"
#include "view/history/HistoryBar.h"
#include "view/history/HistoryTabButton.h"
#include "view/history/ZllMC.h"
#include "view/history/ZzlMC.h"

#include "support/EventRecorder.h"

#include "runtime/core/Timer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace {

using Board = HistoryBarState::Board;

// A game status or round start payload as the protocol layer sends it.
struct RoundPayload
{
    // Makes the members readable by property name through QVariant without a QObject. The type
    // lives in a .cpp file, so its meta object code comes in through the .moc include at the end,
    // after the type is defined.
    Q_GADGET
    Q_PROPERTY(double noRun MEMBER noRun)
    Q_PROPERTY(double noRound MEMBER noRound)
public:
    double noRun = 7;
    double noRound = 0;
};

QVariant status(double noRound)
{
    // Only the hand number matters to these tests, so noRun stays at 7.
    return QVariant::fromValue(RoundPayload{7, noRound});
}

class HistoryBarTest : public ::testing::Test
{
protected:
    std::size_t bigCells() const { return bar.dalu_mc()->cells().size(); }
    std::size_t beadCells() const { return bar.zzl_mc()->cells().size(); }
    std::size_t derivedCells() const
    {
        std::size_t n = 0;
        // Types 1, 2 and 3 are the big eye, small and cockroach roads.
        for (int type = 1; type <= 3; ++type)
            n += bar.zll_mc()->cells(type).size();
        return n;
    }
    bool allEmpty() const { return bigCells() == 0 && beadCells() == 0 && derivedCells() == 0; }
    // Takes the answer from what is visible and holds the tabs and the state against it, so a test
    // that calls this also checks that the three agree.
    Board shown() const
    {
        const bool big = bar.dalu_mc()->isVisible();
        const bool bead = bar.zzl_mc()->isVisible();
        const bool derived = bar.zll_mc()->isVisible();
        // The choice below takes the first visible board and would hide a second one, hence the
        // count.
        EXPECT_EQ(int(big) + int(bead) + int(derived), 1);
        const Board board = big ? Board::BigRoad : bead ? Board::BeadPlate : Board::DerivedRoads;
        // The selected tab is the one whose board is visible.
        EXPECT_EQ(bar.dalu_btn()->currentFrame(), board == Board::BigRoad ? 2 : 1);
        EXPECT_EQ(bar.zzl_btn()->currentFrame(), board == Board::BeadPlate ? 2 : 1);
        EXPECT_EQ(bar.zll_btn()->currentFrame(), board == Board::DerivedRoads ? 2 : 1);
        EXPECT_EQ(bar.state().shown(), board);
        return board;
    }
    // A press and release at a point of the panel, routed by the scene as a touch would be.
    void tap(QPointF panelPoint)
    {
        const QPointF at = bar.mapToScene(panelPoint);
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            // The scene picks the receiver from the scene position, so stacking order and hit
            // tests take part as they do for a real touch.
            QGraphicsSceneMouseEvent e(type);
            e.setScenePos(at);
            e.setButton(Qt::LeftButton);
            // buttons() tells what is held down after the event, so it is empty on release, while
            // button() names the left button both times.
            e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
            QApplication::sendEvent(&scene, &e);
        }
    }
    // The result is in the bar's coordinates, which is what tap() takes.
    QPointF centreOf(QGraphicsItem* item) const
    {
        return item->mapToItem(&bar, item->boundingRect().center());
    }

    // Must stay above bar: members are initialised in the order of declaration, and the
    // initialiser of bar uses the scene.
    QGraphicsScene scene;
    // The scene owns the bar once it is added and deletes it with itself, so the fixture keeps a
    // plain reference.
    HistoryBar& bar = *[this] {
        auto* b = new HistoryBar;
        scene.addItem(b);
        return b;
    }();
};

TEST_F(HistoryBarTest, StartsOnTheBigRoadWithNothingDrawn)
{
    EXPECT_EQ(shown(), Board::BigRoad);
    EXPECT_TRUE(allEmpty());
    EXPECT_EQ(bar.state().breakFlag(), 0);
    EXPECT_EQ(bar.state().gameRound(), 0);
}

TEST_F(HistoryBarTest, SnapshotsBeforeHandTwoAreIgnored)
{
    // No hand number has arrived yet, so it is still 0.
    bar.onGetData(hands("B,P,P"));
    EXPECT_TRUE(allEmpty());
    bar.onGameInfo(status(1));
    bar.onGetData(hands("B,P,P"));
    EXPECT_TRUE(allEmpty());
    // An ignored snapshot is not stored either.
    EXPECT_TRUE(bar.data().isEmpty());
}

TEST_F(HistoryBarTest, SnapshotFromHandTwoDrawsEveryBoard)
{
    bar.onGameInfo(status(2));
    bar.onGetData(hands("B,P,P"));
    EXPECT_EQ(bigCells(), 3u);
    EXPECT_EQ(beadCells(), 3u);
    EXPECT_EQ(bar.dalu_mc()->dalu(), (BigRoadModel::Columns{{2}, {1, 1}}));
    // Big eye from the big road's columns: column 1 row 1, column 0 has row 0 only: green.
    ASSERT_EQ(bar.zll_mc()->cells(1).size(), 1u);
    EXPECT_EQ(bar.zll_mc()->cells(1).front()->currentFrame(), 1);
    // Two columns are too few for the small road.
    EXPECT_TRUE(bar.zll_mc()->cells(2).empty());
    EXPECT_EQ(bar.data().size(), 3);
}

TEST_F(HistoryBarTest, IntermissionEmptiesTheBoardsUntilTheNextHand)
{
    bar.onGameInfo(status(5));
    bar.onGetData(hands("B,P,P,B"));
    bar.onTimeOut();
    EXPECT_TRUE(allEmpty());
    // The hand number is still 5, so it is the break that holds this snapshot back.
    bar.onGetData(hands("B,P,P,B,B"));
    EXPECT_TRUE(allEmpty());
    // Ends the break; without a payload the hand number stays at 5 and the next snapshot is drawn.
    bar.onNew();
    bar.onGetData(hands("B,P,P,B,B"));
    EXPECT_EQ(bigCells(), 5u);
}

TEST_F(HistoryBarTest, IgnoredSnapshotsKeepThePreviousDrawing)
{
    bar.onGameInfo(status(9));
    bar.onGetData(hands("B,P,P,B"));
    // An empty list does not clear the boards.
    bar.onGetData(QList<Record>{});
    EXPECT_EQ(bigCells(), 4u);
    // The first hand's point decides for the whole snapshot.
    bar.onGetData(hands("B10,P,P,B,P"));
    EXPECT_EQ(bigCells(), 4u);
    // The 11 is in the third hand and the first hand has point 0, so all five hands are drawn.
    bar.onGetData(hands("B,P,P11,B,P"));
    EXPECT_EQ(bigCells(), 5u);
}

TEST_F(HistoryBarTest, HandNumberOfOneStopsDrawingAgain)
{
    bar.onGameInfo(status(40));
    bar.onGetData(hands("B,P"));
    // A number below two stops further drawing but leaves the two cells that are there.
    bar.onGameInfo(status(1));
    bar.onGetData(hands("B,P,P"));
    EXPECT_EQ(bigCells(), 2u);
}

TEST_F(HistoryBarTest, NewHandEventsCarryTheHandNumber)
{
    // Sat down at hand 1: only the game status on entry gave a hand number.
    bar.onGameInfo(status(1));
    bar.onGetData(hands("B"));
    EXPECT_TRUE(allEmpty());
    bar.onNew(status(2));
    EXPECT_EQ(bar.state().gameRound(), 2);
    bar.onGetData(hands("B,P"));
    EXPECT_EQ(bigCells(), 2u);
    // A new shoe starts again from hand 1 (its history is empty anyway).
    bar.onNew(status(1));
    bar.onGetData(hands("B,P,B"));
    EXPECT_EQ(bigCells(), 2u);
    // A round start without a hand number leaves it as it was.
    bar.onNew();
    EXPECT_EQ(bar.state().gameRound(), 1);
}

TEST_F(HistoryBarTest, HandNumbersFromMapsAndText)
{
    bar.onGameInfo(QVariantMap{{QStringLiteral("noRound"), QStringLiteral("12")}});
    EXPECT_EQ(bar.state().gameRound(), 12);
    // The fraction is cut off, not rounded.
    bar.onNew(QVariantMap{{QStringLiteral("noRound"), 3.9}});
    EXPECT_EQ(bar.state().gameRound(), 3);
    // A payload without noRound sets the number to 0, whereas onNew() without a payload keeps it.
    bar.onGameInfo(QVariantMap{});
    EXPECT_EQ(bar.state().gameRound(), 0);
    bar.onGameInfo(QVariantMap{{QStringLiteral("noRound"), QStringLiteral("x")}});
    EXPECT_EQ(bar.state().gameRound(), 0);
}

TEST_F(HistoryBarTest, SnapshotAsAnEventPayload)
{
    bar.onGameInfo(status(3));
    // The history may come as a list with one Record per element or, as further down, as one
    // variant that holds a whole QList<Record>.
    QVariantList list;
    for (const Record& r : hands("P,P,B"))
        list.append(QVariant::fromValue(r));
    bar.onGetData(QVariant(list));
    EXPECT_EQ(bigCells(), 3u);
    bar.onGetData(QVariant::fromValue(hands("B,B,B,B")));
    EXPECT_EQ(bigCells(), 4u);
}

TEST_F(HistoryBarTest, TabsChooseTheBoard)
{
    tap(centreOf(bar.zzl_btn()));
    EXPECT_EQ(shown(), Board::BeadPlate);
    tap(centreOf(bar.zll_btn()));
    EXPECT_EQ(shown(), Board::DerivedRoads);
    // A second tap on the selected tab must not switch it off.
    tap(centreOf(bar.zll_btn()));
    EXPECT_EQ(shown(), Board::DerivedRoads);
    tap(centreOf(bar.dalu_btn()));
    EXPECT_EQ(shown(), Board::BigRoad);
    // A touch on the boards changes nothing.
    tap(centreOf(bar.dalu_mc()));
    EXPECT_EQ(shown(), Board::BigRoad);
}

TEST_F(HistoryBarTest, CaptionsPassTouchesToTheirTabs)
{
    // Makes sure that the caption really covers the tab's centre; otherwise the tap below would
    // say nothing about passing touches on.
    ASSERT_TRUE(bar.label_mc()->contains(bar.label_mc()->mapFromItem(&bar, centreOf(bar.zzl_btn()))));
    EXPECT_EQ(scene.itemAt(bar.mapToScene(centreOf(bar.zzl_btn())), QTransform()), bar.label_mc());
    tap(centreOf(bar.zzl_btn()));
    EXPECT_EQ(shown(), Board::BeadPlate);
}

TEST_F(HistoryBarTest, ChildrenAreReachedByName)
{
    EXPECT_EQ(bar.getChildByName(QStringLiteral("dalu_mc")), bar.dalu_mc());
    EXPECT_EQ(bar.getChildByName(QStringLiteral("zzl_mc")), bar.zzl_mc());
    EXPECT_EQ(bar.getChildByName(QStringLiteral("zll_mc")), bar.zll_mc());
    EXPECT_EQ(bar.getChildByName(QStringLiteral("dalu_btn")), bar.dalu_btn());
    EXPECT_EQ(bar.getChildByName(QStringLiteral("zzl_btn")), bar.zzl_btn());
    EXPECT_EQ(bar.getChildByName(QStringLiteral("zll_btn")), bar.zll_btn());
    EXPECT_EQ(bar.getChildByName(QStringLiteral("label_mc")), bar.label_mc());
}

TEST_F(HistoryBarTest, CaptionsFollowTheLanguage)
{
    // The language is shared with the other tests, so it is put back at the end. EXPECT is used in
    // between because a failed ASSERT would leave the test before that.
    const double previous = Langnage::currentLangnage();
    Langnage::setLangnage(3);
    EXPECT_EQ(bar.label_mc()->currentFrame(), 3);
    Langnage::setLangnage(2);
    EXPECT_EQ(bar.label_mc()->currentFrame(), 2);
    Langnage::setLangnage(previous);
}

// The owner fits the panel to its box: full width, proportions kept, bottom edge on the box's.
TEST_F(HistoryBarTest, ScaleFitsThePanelToTheBox)
{
    // The panel is 315 by 160 unscaled. A width of 630 doubles it to a height of 320, which leaves
    // 400 - 320 = 80 above it.
    bar.scale(630, 400);
    EXPECT_DOUBLE_EQ(bar.width(), 630);
    EXPECT_DOUBLE_EQ(bar.height(), 320);
    EXPECT_DOUBLE_EQ(bar.y(), 80);
    // A full board (cells scrolled off and hanging below the grid) does not change the panel's size.
    bar.onGameInfo(status(90));
    // 148 hands scroll the big road far to the left, and the eight ties reach row 7. If cells
    // counted towards the panel's size, the next scale() would not give exactly 1.
    bar.onGetData(hands(times(8, "T") + "," + times(70, "B,P")));
    bar.scale(315, 100);
    EXPECT_DOUBLE_EQ(bar.width(), 315);
    EXPECT_DOUBLE_EQ(bar.scaleY(), 1);
    // Sitting on the bottom edge would need 100 - 160 = -60, so y stops at 0.
    EXPECT_DOUBLE_EQ(bar.y(), 0); // taller than the box: it hangs over the bottom
    bar.setAlign(ZoomMC::ALIGN_TOP);
    // Half size is 80 high; aligned to the bottom it would sit at 120.
    bar.scale(157.5, 200);
    EXPECT_DOUBLE_EQ(bar.height(), 80);
    EXPECT_DOUBLE_EQ(bar.y(), 0);
}

TEST_F(HistoryBarTest, RebuildKeepsTheBoardShown)
{
    bar.onGameInfo(status(3));
    tap(centreOf(bar.zzl_btn()));
    bar.onGetData(hands("B,P,P,T"));
    EXPECT_EQ(shown(), Board::BeadPlate);
    EXPECT_EQ(beadCells(), 4u);
    // The big road is hidden here and is rebuilt all the same.
    EXPECT_EQ(bigCells(), 4u);
}

TEST_F(HistoryBarTest, DerivedRoadsFollowTheBigRoadsRebuild)
{
    bar.onGameInfo(status(30));
    bar.onGetData(hands("B,B,P,P,P,B,P,P," + times(8, "B") + ",T"));
    // The counts are the sums of the runs: 1 + 5 + 1 + 1 + 5 = 13, then 1 + 1 + 2 + 6 = 10, then 4
    // + 1 + 4 = 9.
    EXPECT_EQ(bar.zll_mc()->cells(1).size(), 13u);
    EXPECT_EQ(bar.zll_mc()->cells(2).size(), 10u);
    EXPECT_EQ(bar.zll_mc()->cells(3).size(), 9u);
    bar.onGetData(hands("B,P"));
    // Two columns of one entry each give big eye nothing to compare, so the cells of the longer
    // shoe have to go.
    EXPECT_EQ(bar.zll_mc()->cells(1).size(), 0u);
    EXPECT_EQ(bar.zll_mc()->cells(3).size(), 0u);
}

TEST(DaluMCTest, RebuildAnnouncesCompletionEvenWhenEmpty)
{
    DaluMC board;
    EventRecorder events;
    events.listen(board, {DaluMC::COMPLETE});
    board.init({});
    EXPECT_EQ(events.count(DaluMC::COMPLETE), 1);
    EXPECT_TRUE(board.cells().empty());
    EXPECT_EQ(board.dalu(), (BigRoadModel::Columns{{}}));
    EXPECT_EQ(board.mcs()->pos(), QPointF(2, 0));
    board.addRoad(hand("B"));
    // Still one: only init() announces completion, so a listener is not told about a single added
    // hand.
    EXPECT_EQ(events.count(DaluMC::COMPLETE), 1);
}

TEST(DaluMCTest, ScrollingMovesTheLayerAndDropsTheOldestCells)
{
    DaluMC board;
    board.init(hands("P,B,P,B,P,B,P,B,P"));
    EXPECT_EQ(board.mcs()->x(), 2);
    // QPointer turns null when its object is destroyed, which is how the test tells deletion from
    // hiding.
    const QPointer<DaluNum> oldest = board.cells().front();
    board.addRoad(hand("B"));
    // Column 9 is opened, so the layer moves from 2 to 2 - 24.
    EXPECT_EQ(board.mcs()->x(), -22);
    EXPECT_TRUE(oldest.isNull()) << "a dropped cell is destroyed, not just hidden";
    ASSERT_EQ(board.cells().size(), 9u);
    EXPECT_EQ(board.cells().front()->xx(), 1);
    // The cell keeps its place in the layer, 24 to the right, and -22 + 24 = 2 is where column 0
    // used to be.
    EXPECT_EQ(board.cells().front()->mapToItem(&board, QPointF(0, 0)), QPointF(2, 0));
    EXPECT_TRUE(board.cells().back()->timer()->running());
}

TEST(ZzlMCTest, BeadsAreShownAt23PixelsFromTheLayersCorner)
{
    ZzlMC board;
    board.init(hands("B,P"));
    ASSERT_EQ(board.cells().size(), 2u);
    EXPECT_EQ(board.mcs()->pos(), QPointF(1, 1));
    const QRectF second = board.cells()[1]->mapRectToItem(&board, board.cells()[1]->boundingRect());
    // Rows are 24 apart, so the second bead starts at 1 + 24 = 25; a bead is 23 wide, which leaves
    // one pixel between neighbours.
    EXPECT_EQ(second, QRectF(1, 25, 23, 23));
    board.reset();
    EXPECT_TRUE(board.cells().empty());
}

TEST(ZzlMCTest, TheFiftyFifthBeadDropsTheFirstColumnAndTheRestMoveLeft)
{
    ZzlMC board;
    board.init(hands(times(54, "P")));
    ASSERT_EQ(board.cells().size(), 54u);
    const QPointer<ZhuzaiNum> first = board.cells().front();
    // The first bead of column 1. It must be the same object afterwards, which shows that the
    // plate scrolls without making its beads anew.
    const ZhuzaiNum* second = board.cells()[6];
    ZhuzaiNum* added = board.addRoad(hand("B"));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(board.cells().size(), 49u);
    EXPECT_EQ(board.cells().front(), second);
    EXPECT_EQ(board.cells().back(), added);
    EXPECT_EQ(board.mcs()->x(), 1 - 24);
    EXPECT_EQ(second->mapToItem(&board, QPointF(0, 0)), QPointF(1, 1)) << "column 1 now where column 0 was";
    // Column 9 lies at 9 * 24 = 216 in a layer that has moved to -23, so the bead shows at 193,
    // the ninth column in view.
    EXPECT_EQ(added->mapToItem(&board, QPointF(0, 0)), QPointF(1 + 8 * 24, 1));
    EXPECT_TRUE(added->timer()->running());
    // A rebuild also has to bring the scrolled layer back to its corner.
    board.init(hands("B"));
    EXPECT_EQ(board.cells().size(), 1u);
    EXPECT_EQ(board.mcs()->pos(), QPointF(1, 1));
}

TEST(ZllMCTest, LayersSitWhereEachRoadsGridBegins)
{
    ZllMC board;
    // The layers are in place from construction on, before any road is drawn.
    EXPECT_EQ(board.container(1)->pos(), QPointF(0, 1));
    EXPECT_EQ(board.container(2)->pos(), QPointF(0, 73));
    EXPECT_EQ(board.container(3)->pos(), QPointF(122, 2));
}

} // namespace

#include "HistoryBarTest.moc"
