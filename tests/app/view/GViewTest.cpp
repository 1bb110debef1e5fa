// The screen base: BACK reaches the screen from creation complete until it leaves
// the stage, never while the options menu or a dialog is open, and always stops there.

#include "view/GView.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/VGroup.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewMenuItem.h"
#include "runtime/ui/ViewNavigator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Counts BACK calls and records two life-cycle steps. Each override also calls the base handler,
// so GView's own behaviour stays in force and the tests see its real effect.
class Screen : public GView
{
public:
    int backs = 0;
    bool created = false;
    bool removed = false;

protected:
    void onCreateComplete(rt::Event& e) override
    {
        GView::onCreateComplete(e);
        created = true;
    }
    void onRemovedFromStage(rt::Event& e) override
    {
        GView::onRemovedFromStage(e);
        removed = true;
    }
    void onBackKey(rt::KeyboardEvent& e) override
    {
        // Counted here because the result of deliverKey does not tell whether the screen, the menu
        // or a dialog took the key.
        ++backs;
        GView::onBackKey(e);
    }
};

class GViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Joins the key path: what native delivers goes to the stage, and from there to the menu,
        // a dialog or the screen.
        stage.listenTo(native);
        nav = new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen));
        menu = new rt::ViewMenu(&stage.layer(rt::Stage::Layer::Menu));
        nav->setViewMenu(menu);
        screen = new Screen;
        // No time passes here, so a test body starts before creation is complete. The first test
        // depends on that; the key tests after it call settle() first.
        nav->replaceView(screen, rt::ViewNavigator::Transition::None);
    }
    void settle()
    {
        // Half a second on the manual clock lets creation and a push transition finish. Deferred
        // deletes are then sent by hand, because no event loop runs here to deliver them.
        clock.advance(500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The order matters: the scope refers to the clock, and both precede the stage, so the stage
    // is built under this clock and destroyed before the scope ends.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage;
    rt::NativeApplication native;
    rt::ViewNavigator* nav;
    rt::ViewMenu* menu;
    Screen* screen;
};

TEST_F(GViewTest, BackReachesTheScreenOnlyAfterCreationCompleteAndAlwaysStopsThere)
{
    EXPECT_FALSE(screen->created);
    EXPECT_FALSE(native.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(screen->backs, 0);
    settle();
    ASSERT_TRUE(screen->created);
    EXPECT_TRUE(native.deliverKey(rt::NativeApplication::BACK)) << "the system's own back action never runs";
    EXPECT_TRUE(native.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(screen->backs, 2) << "one call per key-down";
    EXPECT_FALSE(native.deliverKey(rt::NativeApplication::MENU)) << "other keys pass untouched";
}

TEST_F(GViewTest, BackWhileTheOptionsMenuIsOpenOnlyClosesTheMenu)
{
    settle();
    auto* item = new rt::ViewMenuItem("Help");
    screen->setViewMenuItems({item});
    EXPECT_TRUE(native.deliverKey(rt::NativeApplication::MENU));
    ASSERT_TRUE(menu->viewMenuOpen());
    // The open menu takes this key-down, so the count stays 0; once it is closed, the next BACK
    // goes to the screen.
    native.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(screen->backs, 0);
    EXPECT_FALSE(menu->viewMenuOpen());
    native.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(GViewTest, ADialogTakesBackBeforeTheScreen)
{
    settle();
    auto* dialog = new rt::VGroup;
    stage.popUps().addPopUp(dialog, true);
    native.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(screen->backs, 0);
    stage.popUps().removePopUp(dialog);
    settle();
    native.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(GViewTest, AfterAReplacementBackReachesOnlyTheNewScreen)
{
    settle();
    // Replacing the view may delete the old screen. The QPointer then turns null, so the checks
    // below accept either outcome: deleted, or alive but told that it left the stage.
    QPointer<Screen> first = screen;
    auto* second = new Screen;
    nav->replaceView(second, rt::ViewNavigator::Transition::Push);
    settle();
    EXPECT_TRUE(first.isNull() || first->removed);
    native.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(second->backs, 1);
    if (first) {
        EXPECT_EQ(first->backs, 0);
    }
}

// Builds its content once it is complete, as the client's screens do.
class BuildingScreen : public GView
{
public:
    rt::VGroup* content = nullptr;

protected:
    void onCreateComplete(rt::Event& e) override
    {
        GView::onCreateComplete(e);
        content = new rt::VGroup;
        content->setPercentWidth(100);
        content->setPercentHeight(50);
        addElement(content);
    }
};

TEST_F(GViewTest, WhatTheScreenBuildsOnCreationCompleteIsLaidOutBeforeItIsShown)
{
    auto* building = new BuildingScreen;
    nav->replaceView(building, rt::ViewNavigator::Transition::None);
    // The content is added inside onCreateComplete, while this pass is under way, so the same pass
    // has to lay it out. The expected size follows from the percentages: the full width of 480,
    // and 50 percent of a height of 800.
    nav->validateNow(); // one pass, no time passes
    ASSERT_NE(building->content, nullptr);
    EXPECT_EQ(building->content->size(), QSizeF(480, 400));
    EXPECT_TRUE(building->content->creationCompleted());
}

TEST_F(GViewTest, ScreensClipTheirArt)
{
    EXPECT_TRUE(screen->flags() & QGraphicsItem::ItemClipsChildrenToShape);
}

} // namespace
