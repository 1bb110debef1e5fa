/*
 * Drives a screen navigator, a pop-up manager and an options menu on one in-memory stage and
 * checks positions, key routing, touches and object lifetimes. Time comes from a manual clock, so
 * slides, fades and delayed layout move on only when a test calls advance or runDue, and a test
 * can stop halfway through a motion. Keys enter through a NativeApplication that the stage listens
 * to, and touches through SceneHelpers taps on the scene. The fixtures build on each other: the
 * base one makes the stage and navigator, and the menu one adds a menu and a screen with items.
 * Tests that expect an object to be gone first run the clock and then deliver Qt's deferred
 * deletes.
 */
#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ModalOverlay.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Theme.h"
#include "runtime/ui/VGroup.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewMenuItem.h"
#include "runtime/ui/ViewMenuSkin.h"
#include "runtime/ui/ViewNavigator.h"

#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A screen with a title and a button, coloured so the pictures tell screens apart.
class TestView : public rt::View
{
public:
    explicit TestView(const QString& title, QRgb colour)
    {
        // The object name is the handle by which a test looks a screen up in the scene. The pop
        // test searches for "a" and expects null as proof that the old screen has left, so titles
        // within one test should differ.
        setObjectName(title);
        setStyle(rt::style::backgroundColor, colour);
        auto* col = new rt::VGroup;
        col->setPercentWidth(100);
        col->setStyleName("screenColumn"); // paddings and gap from the theme, per DPI class
        auto* label = new rt::Label(title);
        label->setStyleName("title");
        button = new rt::Button("Tap " + title);
        // The suffix keeps the button's name apart from the screen's: screen "a" holds "aButton",
        // and a search for "a" does not mean the button.
        button->setObjectName(title + "Button");
        col->addElement(label);
        col->addElement(button);
        addElement(col);
    }
    rt::Button* button;
};

// A dialog: a bordered group with a message and an OK button.
class TestDialog : public rt::VGroup
{
public:
    TestDialog()
    {
        setObjectName("dialog");
        setStyle("backgroundColor", 0x333333);
        setStyle("backgroundAlpha", 0.9);
        setStyle("borderColor", 0xFFFFFF);
        setStyle("borderWeight", 3);
        setStyle("cornerRadius", 10);
        setPadding(16);
        setHorizontalAlign(HAlign::Center);
        auto* msg = new rt::Label("Connection lost. Try again?");
        msg->setStyle("color", 0xFFFFFF);
        msg->setStyle("fontSize", 18);
        ok = new rt::Button("OK");
        ok->setObjectName("ok");
        addElement(msg);
        addElement(ok);
        setAcceptedMouseButtons(Qt::LeftButton); // the dialog's face takes its own touches
    }
    rt::Button* ok;
};

class NavigationTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse. The scope takes a reference to the
    // clock, so the clock has to come first. The stage comes after both, so that it is created,
    // used and torn down while the manual clock is in force.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    // A portrait stage of 480 by 800 at 160 DPI. The widths, centres and bottom edges expected in
    // the tests are worked out from these numbers, so a change here changes them too.
    rt::Stage stage{rt::Stage::Metrics{QSize(480, 800), 160}};
    // Created in SetUp on the stage's screen layer. The fixture never deletes this pointer itself.
    rt::ViewNavigator* nav = nullptr;
    // Passed as the owner to each addEventListener call with a lambda, as a lambda has no object
    // of its own to tie the registration to.
    QObject owner;

    void SetUp() override
    {
        // These rules give the class names used by TestView their look. They are in the theme
        // before any test makes a screen, so the first layout of a screen already has its
        // paddings, gap and title size.
        stage.theme().setStyles(".screenColumn", {{rt::style::paddingLeft, 20},
                                                  {rt::style::paddingTop, 20},
                                                  {rt::style::paddingRight, 20},
                                                  {rt::style::paddingBottom, 20},
                                                  {rt::style::gap, 12}});
        stage.theme().setStyles(".title", {{rt::style::fontSize, 28}, {rt::style::color, 0xFFFFFF}});
        nav = new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen));
        nav->validateNow();
    }
};

// Checks the two halves of a push: while it runs both screens move side by side and no event
// reaches the old one; at the end the old screen is deactivated first and taken off the stage
// second.
TEST_F(NavigationTest, PushSlidesLeftAndTheOldViewLeavesAtTheEnd)
{
    auto* first = new TestView("first", 0x1f6b47);
    nav->replaceView(first, rt::ViewNavigator::Transition::None);
    // Runs what is already due without moving time on, so the first screen is settled before the
    // recorders are attached and its own arrival is not recorded.
    clock.runDue();
    EXPECT_EQ(nav->activeView(), first);
    EventRecorder oldEvents, newEvents;
    oldEvents.listen(*first, {rt::View::VIEW_DEACTIVATE, rt::UIComponent::REMOVED_FROM_STAGE});
    auto* second = new TestView("second", 0x24324f);
    newEvents.listen(*second, {rt::View::VIEW_ACTIVATE});
    nav->replaceView(second, rt::ViewNavigator::Transition::Push);
    EXPECT_TRUE(nav->inTransition());
    clock.advance(rt::ViewNavigator::kTransitionMs / 2);
    EXPECT_GT(second->x(), 0);
    EXPECT_LT(second->x(), 480);
    // The screens travel edge to edge, one stage width apart. With the new screen at x = 120, the
    // old one would be at 120 - 480 = -360. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(first->x(), second->x() - 480, 1);
    EXPECT_TRUE(oldEvents.types().isEmpty());
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene()), "navigation/push_midway");
    // Half the transition has passed already, so a further full length puts the clock at one and a
    // half lengths, well beyond the end. The end of the slide must therefore hold x at 0 and not
    // run past it.
    clock.advance(rt::ViewNavigator::kTransitionMs);
    EXPECT_FALSE(nav->inTransition());
    EXPECT_EQ(second->x(), 0);
    EXPECT_EQ(oldEvents.types(), (QStringList{"viewDeactivate", "removedFromStage"}));
    EXPECT_EQ(newEvents.types(), QStringList{"viewActivate"});
    EXPECT_EQ(nav->activeView(), second);
}

TEST_F(NavigationTest, PopSlidesRightAndANewReplaceFinishesTheRunningSlide)
{
    nav->replaceView(new TestView("a", 0x1f6b47), rt::ViewNavigator::Transition::None);
    auto* b = new TestView("b", 0x24324f);
    nav->replaceView(b, rt::ViewNavigator::Transition::Pop);
    clock.advance(100);
    EXPECT_LT(b->x(), 0) << "pop: the new view comes from the left";
    auto* c = new TestView("c", 0x6b1f1f);
    // This replace comes while b is still sliding in. The clock is not moved before the next
    // check, so b must be put at its final x = 0 within this very call, not by a later tick.
    nav->replaceView(c, rt::ViewNavigator::Transition::Push);
    EXPECT_EQ(b->x(), 0);
    clock.advance(1000);
    EXPECT_EQ(nav->activeView(), c);
    // Screen a was leaving in the slide that was cut short. Its removal belongs to the end of that
    // slide, so finishing early must still do it, or a would stay in the scene behind the others.
    EXPECT_EQ(SceneHelpers::findItem(stage.scene(), "a"), nullptr);
}

// Follows a key from the application to the active screen and the answer back again: deliverKey
// returns true once a listener on the screen has called preventDefault, and false for BACK when
// none has.
TEST_F(NavigationTest, BackAndMenuReachTheActiveView)
{
    rt::NativeApplication app;
    stage.listenTo(app);
    auto* view = new TestView("v", 0x1f6b47);
    nav->replaceView(view, rt::ViewNavigator::Transition::None);
    EventRecorder rec;
    // The recorder only watches and does not prevent the default, so it does not count as handling
    // the key. It stays attached throughout, which is why BACK shows up twice in the final list:
    // once unhandled and once handled.
    rec.listen(*view, {rt::View::BACK_KEY_PRESSED, rt::View::MENU_KEY_PRESSED});
    EXPECT_FALSE(app.deliverKey(rt::NativeApplication::BACK)) << "nobody handled it";
    view->addEventListener(rt::View::BACK_KEY_PRESSED, &owner,
                           [](rt::Event& e) { e.as<rt::KeyboardEvent>()->preventDefault(); });
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::BACK));
    app.deliverKey(rt::NativeApplication::MENU);
    EXPECT_EQ(rec.types(), (QStringList{"backKeyPressed", "backKeyPressed", "menuKeyPressed"}));
}

TEST_F(NavigationTest, ASecondNavigatorGoesFirstOnlyWhileItIsThere)
{
    rt::NativeApplication app;
    stage.listenTo(app);
    auto* lobby = new TestView("lobby", 0x1f6b47);
    nav->replaceView(lobby, rt::ViewNavigator::Transition::None);
    // A second navigator on the same layer, made after the fixture's own. Being the newer one, it
    // is offered BACK before the first.
    auto* inner = new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen));
    auto* tab = new TestView("tab", 0x24324f);
    inner->replaceView(tab, rt::ViewNavigator::Transition::None);
    std::vector<std::string> order;
    // Read by the tab's listener through a reference, so one listener can play both parts: it
    // first lets BACK pass on to the lobby and later takes it.
    bool tabTakes = false;
    lobby->addEventListener(rt::View::BACK_KEY_PRESSED, &owner, [&](rt::Event& e) {
        order.push_back("lobby");
        e.as<rt::KeyboardEvent>()->preventDefault();
    });
    tab->addEventListener(rt::View::BACK_KEY_PRESSED, &owner, [&](rt::Event& e) {
        order.push_back("tab");
        if (tabTakes)
            e.as<rt::KeyboardEvent>()->preventDefault();
    });
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(order, (std::vector<std::string>{"tab", "lobby"})) << "the newer first, then on";
    order.clear();
    tabTakes = true;
    app.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(order, std::vector<std::string>{"tab"});
    order.clear();
    // The flag tabTakes is still true here. If the deleted navigator's screen were still asked,
    // the list would hold "tab" and the lobby would get nothing, so the check below also proves
    // that the registration went with the navigator.
    delete inner;
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(order, std::vector<std::string>{"lobby"}) << "the first navigator has its keys back";
}

// Adds nothing to the fixture. It gives the pop-up tests a suite name of their own, so they can be
// filtered and reported apart from the navigation tests.
class PopUpTest : public NavigationTest
{};

// Walks a modal pop-up through its life with a tap on the same screen button at each stage. The
// button counts a click before the dialog opens, none while the overlay is there, and one again
// after it has gone, so screenClicks ends at 2.
TEST_F(PopUpTest, AModalPopUpCoversTheStageAndTakesEveryTouch)
{
    auto* view = new TestView("screen", 0x1f6b47);
    nav->replaceView(view, rt::ViewNavigator::Transition::None);
    nav->validateNow();
    int screenClicks = 0, okClicks = 0;
    view->button->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++screenClicks; });
    SceneHelpers::tapItem(*view->button);
    EXPECT_EQ(screenClicks, 1);

    auto* dialog = new TestDialog;
    dialog->ok->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++okClicks; });
    stage.popUps().addPopUp(dialog, true);
    // The width is ceil(480 * 0.8) = 384, which leaves (480 - 384) / 2 = 48 on each side. It is
    // set before centring because x is checked straight afterwards, without running the clock.
    dialog->setWidth(std::ceil(480 * 0.8));
    stage.popUps().centerPopUp(dialog);
    EXPECT_EQ(dialog->x(), 48);
    auto* overlay = SceneHelpers::findItem(stage.scene(), "modalOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->sceneBoundingRect(), QRectF(0, 0, 480, 800));
    // The scene search gives a plain graphics item. Going through toGraphicsObject lets
    // qobject_cast check the type, and it yields null if the item is something else, which the
    // next assertion catches.
    auto* fading = qobject_cast<rt::ModalOverlay*>(overlay->toGraphicsObject());
    ASSERT_NE(fading, nullptr);
    EXPECT_EQ(fading->fadeLevel(), 0);
    SceneHelpers::tapItem(*view->button);
    EXPECT_EQ(screenClicks, 1) << "the overlay takes touches before its fade has begun";
    // After 50 ms the fade must be under way but not finished; 100 ms more bring the total to 150
    // ms, by which time it must have reached exactly 1. The wide bounds of 0.2 and 0.8 leave the
    // easing curve free.
    clock.advance(50);
    EXPECT_GT(fading->fadeLevel(), 0.2);
    EXPECT_LT(fading->fadeLevel(), 0.8);
    clock.advance(100);
    EXPECT_EQ(fading->fadeLevel(), 1);

    SceneHelpers::tapItem(*view->button);
    EXPECT_EQ(screenClicks, 1) << "the overlay took the touch";
    SceneHelpers::tapItem(*dialog->ok);
    EXPECT_EQ(okClicks, 1);
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene()), "popup/modal_over_screen");

    stage.popUps().removePopUp(dialog);
    EXPECT_EQ(stage.popUps().count(), 0);
    // The count falls to 0 at once, but the overlay still has to fade out. The clock is moved past
    // that fade first, and only then are deferred deletes delivered, as the overlay may be handed
    // over for deletion no earlier than the end of its fade.
    clock.advance(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SceneHelpers::findItem(stage.scene(), "modalOverlay"), nullptr) << "faded out and gone";
    SceneHelpers::tapItem(*view->button);
    EXPECT_EQ(screenClicks, 2);
}

TEST_F(PopUpTest, EachModalHasItsOwnOverlayAndTheTopmostGetsBackFirst)
{
    rt::NativeApplication app;
    stage.listenTo(app);
    auto* view = new TestView("screen", 0x1f6b47);
    nav->replaceView(view, rt::ViewNavigator::Transition::None);
    EventRecorder viewKeys;
    viewKeys.listen(*view, {rt::View::BACK_KEY_PRESSED});
    auto* first = new TestDialog;
    auto* second = new TestDialog;
    stage.popUps().addPopUp(first, true);
    stage.popUps().centerPopUp(first);
    stage.popUps().addPopUp(second, true);
    // The second dialog is moved 200 down so that it does not sit exactly on the first one's OK
    // button. The tap below then tests the second overlay, not the second dialog's face.
    second->setPos(first->pos() + QPointF(0, 200));
    clock.advance(200);
    EventRecorder firstKeys, secondKeys;
    firstKeys.listen(*first, {rt::NativeApplication::KEY_DOWN});
    secondKeys.listen(*second, {rt::NativeApplication::KEY_DOWN});
    int firstOk = 0;
    first->ok->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++firstOk; });
    SceneHelpers::tapItem(*first->ok);
    EXPECT_EQ(firstOk, 0) << "under the second dialog's overlay";
    // No listener here calls preventDefault, yet the answer must be true: an open modal pop-up
    // counts as taking BACK by itself. Without a pop-up the same key is reported as unhandled, as
    // BackAndMenuReachTheActiveView shows.
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(secondKeys.count("keyDown"), 1);
    EXPECT_EQ(firstKeys.count("keyDown"), 0);
    EXPECT_EQ(viewKeys.count("backKeyPressed"), 0) << "a modal pop-up keeps keys from the screen";
    stage.popUps().removePopUp(second);
    stage.popUps().removePopUp(second); // not a pop-up any more: nothing happens
    SceneHelpers::tapItem(*first->ok);
    EXPECT_EQ(firstOk, 1);
    app.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(firstKeys.count("keyDown"), 1);
    stage.popUps().removePopUp(first);
    // With both dialogs removed the key goes to the screen again. The count of 1 covers the whole
    // test, so it also shows that neither of the two earlier BACK keys leaked through to the
    // screen.
    app.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(viewKeys.count("backKeyPressed"), 1);
}

// The handler removes the pop-up while the click of that pop-up's own button is still being
// dispatched. Destroying the dialog on the spot would pull the button away from under the running
// code, so the removal has to leave it alive until the dispatch is over.
TEST_F(PopUpTest, APopUpMayCloseItselfFromItsOwnClick)
{
    auto* dialog = new TestDialog;
    stage.popUps().addPopUp(dialog, true);
    stage.popUps().centerPopUp(dialog);
    dialog->ok->addEventListener(rt::UIComponent::CLICK, &owner,
                                 [&](rt::Event&) { stage.popUps().removePopUp(dialog); });
    SceneHelpers::tapItem(*dialog->ok);
    EXPECT_EQ(stage.popUps().count(), 0);
    // No event loop runs in the test, so objects passed to deleteLater would stay until told
    // otherwise. Delivering the deferred deletes here makes any trouble with a late or double
    // deletion show up inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Covers a pop-up that dies without removePopUp. The manager must notice the destruction itself,
// or its list would keep a dangling pointer and the overlay would go on swallowing touches meant
// for the screen.
TEST_F(PopUpTest, APopUpDestroyedWithoutRemoveTakesItsOverlayAlong)
{
    auto* view = new TestView("screen", 0x1f6b47);
    nav->replaceView(view, rt::ViewNavigator::Transition::None);
    nav->validateNow();
    int screenClicks = 0;
    view->button->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++screenClicks; });
    auto* dialog = new TestDialog;
    stage.popUps().addPopUp(dialog, true);
    clock.advance(200);
    delete dialog; // its owner dropped it without asking the manager
    // Checked before the clock moves: the bookkeeping must be right immediately after the delete,
    // and only the overlay's disappearance may take time.
    EXPECT_EQ(stage.popUps().count(), 0);
    EXPECT_FALSE(stage.popUps().hasModal());
    clock.advance(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SceneHelpers::findItem(stage.scene(), "modalOverlay"), nullptr);
    SceneHelpers::tapItem(*view->button);
    EXPECT_EQ(screenClicks, 1) << "no overlay left over the screen";
}

TEST_F(PopUpTest, AModalPopUpTakesTheKeyboardFromTheScreenUnderIt)
{
    stage.show();
    stage.view().activateWindow();
    // Keyboard focus in a graphics scene depends on the window being active. If the platform does
    // not activate it, the test stops here, since the focus checks that follow would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.view()));
    auto* view = new TestView("login", 0x1f6b47);
    auto* input = new rt::TextInput;
    view->addElement(input);
    nav->replaceView(view, rt::ViewNavigator::Transition::None);
    nav->validateNow();
    EventRecorder rec;
    rec.listen(*input, {rt::TextInput::ENTER});
    input->setFocus();
    ASSERT_TRUE(input->hasInputFocus());
    // The key goes through the viewport, the path of a real key press, and so reaches whichever
    // item holds the focus. This first Enter proves that the path works, which gives the unchanged
    // count after the dialog opens its meaning.
    QTest::keyClick(stage.view().viewport(), Qt::Key_Return);
    EXPECT_EQ(rec.count("enter"), 1);
    stage.popUps().addPopUp(new TestDialog, true); // a busy dialog while the login is checked
    EXPECT_FALSE(input->hasInputFocus());
    // The letter tests typing and the Enter after it tests submitting. If the focus had stayed,
    // the text would be "x" and the count 2.
    QTest::keyClicks(stage.view().viewport(), "x");
    QTest::keyClick(stage.view().viewport(), Qt::Key_Return);
    EXPECT_EQ(rec.count("enter"), 1) << "Enter under the dialog must not log in again";
    EXPECT_EQ(input->text(), "");
}

// A dialog whose message is a wrapped label, as a language switch rewrites it.
class MessageDialog : public rt::VGroup
{
public:
    MessageDialog()
    {
        setPadding(16);
        message = new rt::Label("Short.");
        // A label bound to the dialog's width has to wrap, so a longer text makes the dialog
        // taller instead of wider. The centring test relies on this.
        message->setPercentWidth(100);
        addElement(message);
    }
    rt::Label* message;
};

TEST_F(PopUpTest, ACentredPopUpStaysCentredWhenItsSizeOrTheStagesChanges)
{
    auto* dialog = new MessageDialog;
    stage.popUps().addPopUp(dialog, true);
    dialog->setWidth(384);
    stage.popUps().centerPopUp(dialog);
    // Compares the position with the centre worked out from the dialog's present size, so it holds
    // for any text. Halves are rounded away from zero: for a height of 101 on a stage of 800, (800
    // - 101) / 2 = 349.5 gives y = 350. Call it only once the layout has run.
    auto centred = [&](QSizeF area) {
        return dialog->pos() == QPointF(std::round((area.width() - dialog->width()) / 2),
                                        std::round((area.height() - dialog->height()) / 2));
    };
    EXPECT_TRUE(centred(QSizeF(480, 800)));
    const qreal before = dialog->height();
    dialog->message->setText("Die Verbindung zum Tisch wurde unterbrochen. Bitte versuchen Sie es in "
                             "einem Augenblick noch einmal, oder kehren Sie zur Anmeldung zurück.");
    // The new text only schedules a layout. Running the due work measures the dialog again and
    // moves it, with no second call to centerPopUp.
    clock.runDue();
    EXPECT_GT(dialog->height(), before + 20);
    EXPECT_TRUE(centred(QSizeF(480, 800))) << "taller after the switch, and centred again";

    auto* placed = new TestDialog; // placed by its owner, not centred: left where it is
    stage.popUps().addPopUp(placed, false);
    placed->setPos(5, 7);
    // Turns the stage to landscape. The centred dialog, 384 wide, has to move from x = 48 to (800
    // - 384) / 2 = 208, while the pop-up placed by hand keeps its 5 and 7.
    stage.setSize(QSize(800, 480));
    clock.runDue();
    EXPECT_TRUE(centred(QSizeF(800, 480)));
    EXPECT_EQ(placed->pos(), QPointF(5, 7));
    auto* overlay = SceneHelpers::findItem(stage.scene(), "modalOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->sceneBoundingRect(), QRectF(0, 0, 800, 480)) << "the overlay still covers the stage";
}

class ViewMenuTest : public NavigationTest
{
protected:
    rt::ViewMenu* menu = nullptr;
    TestView* view = nullptr;
    // The same pointers that the screen gets, kept in creation order so tests can address an item
    // by index: 0 is "Video", 4 is "Leave". They do not own the items, so they must not be used
    // once the screen has been destroyed.
    std::vector<rt::ViewMenuItem*> items;
    void SetUp() override
    {
        // The base SetUp must run first, as the stage's theme rules and the navigator used below
        // come from it.
        NavigationTest::SetUp();
        menu = new rt::ViewMenu(&stage.layer(rt::Stage::Layer::Menu));
        nav->setViewMenu(menu);
        view = new TestView("table", 0x1f6b47);
        QList<rt::ViewMenuItem*> list;
        for (const char* name : {"Video", "Language", "Sound", "Help", "Leave"}) {
            auto* item = new rt::ViewMenuItem(name);
            item->setObjectName(name);
            list << item;
            items.push_back(item);
        }
        view->setViewMenuItems(list);
        nav->replaceView(view, rt::ViewNavigator::Transition::None);
        menu->validateNow();
    }
};

// No call to setItems is made here. The item tapped below must have come from the active screen
// through the navigator, which makes this the test of the whole path from MENU key to item click.
TEST_F(ViewMenuTest, MenuKeyOpensAndTapsOrBackClose)
{
    rt::NativeApplication app;
    stage.listenTo(app);
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::MENU));
    EXPECT_TRUE(menu->viewMenuOpen());
    // The panel slides up, so its place is checked only after the opening time and a margin of 50
    // ms. Its y plus its height must then come to the stage height of 800.
    clock.advance(rt::ViewMenuSkin::kOpenMs + 50);
    EXPECT_NEAR(menu->skin()->y() + menu->skin()->height(), 800, 1) << "rests on the bottom edge";
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene()), "menu/open");
    std::vector<std::string> order;
    items[1]->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) {
        // Records the menu's state at the moment the item's listener runs. The menu must still be
        // open then and close only afterwards, so a listener can still ask about the menu it was
        // chosen from.
        order.push_back(menu->viewMenuOpen() ? "item while open" : "item after close");
    });
    SceneHelpers::tapItem(*items[1]);
    EXPECT_EQ(order, std::vector<std::string>{"item while open"});
    EXPECT_FALSE(menu->viewMenuOpen());
    clock.advance(rt::ViewMenuSkin::kCloseMs + 50);
    EXPECT_FALSE(menu->isVisible());

    menu->setViewMenuOpen(true);
    SceneHelpers::tap(stage.scene(), QPointF(240, 100)); // outside the panel
    EXPECT_FALSE(menu->viewMenuOpen());
    // The list still holds the one entry from the item tap, so the tap outside closed the menu
    // without also choosing an item.
    EXPECT_EQ(order.size(), 1u);

    menu->setViewMenuOpen(true);
    EventRecorder viewKeys;
    viewKeys.listen(*view, {rt::View::BACK_KEY_PRESSED});
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::BACK));
    EXPECT_FALSE(menu->viewMenuOpen());
    EXPECT_EQ(viewKeys.count("backKeyPressed"), 0) << "the open menu took BACK";
}

// Reverses the motion twice, once while opening and once while closing. Each time the panel must
// carry on from its present position and opacity, so the way back takes only as long as the way
// already gone.
TEST_F(ViewMenuTest, AChangeOfMindMidwayPlaysTheMotionBackFromWhereItStands)
{
    rt::UIComponent* panel = menu->skin();
    menu->setItems(view->viewMenuItems()); // a panel of full height, so the motion shows
    // A third of the way: the eased move is well on its way, the fade too, neither has arrived.
    const qint64 midway = rt::ViewMenuSkin::kOpenMs / 3;
    menu->setViewMenuOpen(true);
    clock.advance(midway);
    const QPointF halfOpen = panel->pos();
    const qreal halfOpacity = panel->opacity();
    EXPECT_GT(halfOpen.y() + panel->height(), 800);
    EXPECT_GT(halfOpacity, 0.05);
    EXPECT_LT(halfOpacity, 0.95);
    menu->setViewMenuOpen(false);
    EXPECT_EQ(panel->pos(), halfOpen) << "no jump to the open position";
    EXPECT_EQ(panel->opacity(), halfOpacity);
    clock.advance(midway / 2);
    EXPECT_GT(panel->y(), halfOpen.y());
    EXPECT_LT(panel->opacity(), halfOpacity);
    EXPECT_TRUE(menu->isVisible());
    // The rest after an integer halving, so the two steps add up to exactly midway: for 67 they
    // would be 33 and 34. Two steps of midway / 2 could fall 1 ms short and leave the panel just
    // visible.
    clock.advance(midway - midway / 2);
    EXPECT_EQ(panel->opacity(), 0);
    EXPECT_FALSE(menu->isVisible()) << "back where it started, in the time it took to get there";

    menu->setViewMenuOpen(true);
    clock.advance(rt::ViewMenuSkin::kOpenMs);
    menu->setViewMenuOpen(false);
    clock.advance(rt::ViewMenuSkin::kCloseMs / 2);
    // The closing is half done when it is turned round, so another half of the closing time must
    // bring the panel fully back, whatever the length of a normal opening.
    menu->setViewMenuOpen(true);
    clock.advance(rt::ViewMenuSkin::kCloseMs / 2);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(panel->opacity(), 1);
    EXPECT_NEAR(panel->y() + panel->height(), 800, 1) << "rests on the bottom edge again";
}

// An application listener added after stage.listenTo must still see the menu open, so closing may
// not happen before it runs. The listener's preventDefault must not keep the stage from closing
// the menu either.
TEST_F(ViewMenuTest, AScreenListeningToTheApplicationSeesTheMenuStillOpenOnBack)
{
    rt::NativeApplication app;
    stage.listenTo(app);
    std::vector<bool> openWhenSeen;
    app.addEventListener(rt::NativeApplication::KEY_DOWN, &owner, [&](rt::Event& e) {
        e.as<rt::KeyboardEvent>()->preventDefault(); // as a screen stops the system's back action
        openWhenSeen.push_back(menu->viewMenuOpen());
    });
    menu->setItems(view->viewMenuItems());
    menu->setViewMenuOpen(true);
    app.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(openWhenSeen, std::vector<bool>{true});
    EXPECT_FALSE(menu->viewMenuOpen()) << "the stage still closed it";
}

TEST_F(ViewMenuTest, ASecondMenuDoesNotTakeBackFromTheOpenOne)
{
    rt::NativeApplication app;
    stage.listenTo(app);
    menu->setItems(view->viewMenuItems());
    menu->setViewMenuOpen(true);
    // Newer handlers on the stage can be asked first, as with a second navigator. A menu that is
    // closed must therefore decline BACK, or it would shield the open one from the key.
    auto* second = new rt::ViewMenu(&stage.layer(rt::Stage::Layer::Menu)); // closed
    second->validateNow();
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::BACK));
    EXPECT_FALSE(menu->viewMenuOpen()) << "the closed menu passed the key on";
    delete second;
}

TEST_F(ViewMenuTest, InLandscapeARowTakesSixItems)
{
    stage.setSize(QSize(800, 480));
    menu->setItems(view->viewMenuItems());
    menu->setViewMenuOpen(true);
    clock.advance(300);
    EXPECT_EQ(menu->skin()->currentState(), "normalAndLandscape");
    EXPECT_EQ(items[0]->y(), items[4]->y()) << "five items, one row";
    EXPECT_NEAR(menu->skin()->y() + menu->skin()->height(), 480, 1);
}

// With three columns, items 0 to 2 share the first row and items 3 and 4 start the second. The
// half pixel of tolerance on the widths allows for a row width that does not divide evenly.
TEST_F(ViewMenuTest, ItemsLayOutInUpToThreeColumns)
{
    menu->setItems(view->viewMenuItems());
    menu->setViewMenuOpen(true);
    clock.advance(300);
    EXPECT_EQ(items[0]->y(), items[2]->y());
    EXPECT_GT(items[3]->y(), items[0]->y());
    EXPECT_NEAR(items[0]->width(), items[1]->width(), 0.5);
}

TEST_F(ViewMenuTest, ReplacingTheScreenDropsItsItemsFromTheMenu)
{
    menu->setItems(view->viewMenuItems());
    // The menu is opened and closed once so that the panel has really taken in the screen's items.
    // Otherwise there would be nothing to drop when the screen goes.
    menu->setViewMenuOpen(true);
    clock.advance(300);
    menu->setViewMenuOpen(false);
    clock.advance(300);
    nav->replaceView(new TestView("lobby", 0x24324f), rt::ViewNavigator::Transition::None);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old screen and its items go
    EXPECT_TRUE(menu->items().isEmpty());
    auto* panel = dynamic_cast<rt::Group*>(menu->skin());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->numElements(), 0);
    // A leftover pointer to a destroyed item would be touched by this new layout, so the last two
    // lines are a check in themselves although no expectation follows.
    menu->setViewMenuOpen(true); // lays the panel out again
    clock.advance(300);
}

} // namespace
