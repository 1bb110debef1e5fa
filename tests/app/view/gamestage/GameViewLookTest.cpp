// The game screen's bands at the three reference sizes: heights, stacking
// without gaps, and pictures of the screen for a person to look at.

#include "Param.h"
#include "net/HallSocketTool.h"
#include "net/RoomSocketTool.h"
#include "view/gamestage/GameView.h"
#include "view/gamestage/PaiUI.h"
#include "view/gamestage/TitleBar.h"
#include "view/gamestage/btnbar/BtnBar.h"
#include "view/gamestage/video/VideoMC.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewNavigator.h"

#include "support/FakeApplication.h"
#include "support/FakeTableDialogs.h"
#include "support/SceneHelpers.h"

#include <gtest/gtest.h>

namespace {

// Builds the game screen in a bare navigator at each stage size and compares the scene rectangles
// of its title, video, panel and tabs with the expected heights, listed here from top to bottom.
// Everything is set up afresh for each size, with a manual clock and fake application and dialogs,
// so no size depends on the one before.
struct Bands
{
    QSize stage;
    qreal title;
    qreal video;
    qreal panel;
    qreal tabs;
};

TEST(GameViewLook, TheBandsStackWithoutGapsAndThePanelTakesTheRest)
{
    // The four heights of a row add up to the stage height: 24 + 180 + 210 + 66 = 480. With the
    // same width the panel still differs, as it gets what is left: 960 - 48 - 360 - 130 = 422, but
    // 1136 - 48 - 480 - 130 = 478.
    const Bands cases[] = {
        {{320, 480}, 24, 180, 210, 66},
        {{480, 800}, 36, 360, 306, 98},
        {{640, 960}, 48, 360, 422, 130},
        {{640, 1136}, 48, 480, 478, 130},
    };
    for (const Bands& c : cases) {
        SCOPED_TRACE(c.stage.width());
        // Clock, doubles and sockets are declared before the stage, so they are destroyed after
        // it.
        rt::ManualClock clock;
        rt::ClockScope scope{clock};
        FakeApplication app;
        FakeTableDialogs dialogs;
        HallSocketTool hall;
        RoomSocketTool room;
        // Set before the screen is built, and to the same size as the stage's metrics.
        Param::stageWidth = c.stage.width();
        Param::stageHeight = c.stage.height();
        Param::userName = QStringLiteral("demo001");
        Param::balance = 100000;
        rt::Stage stage{rt::Stage::Metrics{c.stage, 160}};
        auto* nav = new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen));
        auto* view = new GameView;
        // Without a transition the screen is at its final place at once; runDue then carries out
        // work already due, before anything is measured.
        nav->replaceView(view, rt::ViewNavigator::Transition::None);
        clock.runDue();

        const QRectF title = view->tbar->sceneBoundingRect();
        const QRectF video = view->video->sceneBoundingRect();
        const QRectF panel = view->gui->sceneBoundingRect();
        const QRectF tabs = view->bbar->sceneBoundingRect();
        EXPECT_EQ(title, QRectF(0, 0, c.stage.width(), c.title));
        EXPECT_EQ(video, QRectF(0, c.title, c.stage.width(), c.video));
        // Each top is the sum of the heights above it: at 320x480 the panel starts at 24 + 180 =
        // 204 and the tabs at 414.
        EXPECT_EQ(panel, QRectF(0, c.title + c.video, c.stage.width(), c.panel));
        EXPECT_EQ(tabs, QRectF(0, c.title + c.video + c.panel, c.stage.width(), c.tabs));
        EXPECT_EQ(tabs.bottom(), c.stage.height());
        SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene()),
                              QStringLiteral("game/screen_%1x%2").arg(c.stage.width()).arg(c.stage.height()));
        // An empty view takes the game screen's place while the clock, sockets and dialogs it uses
        // still exist.
        nav->replaceView(new rt::View, rt::ViewNavigator::Transition::None);
        clock.runDue();
    }
}

} // namespace
