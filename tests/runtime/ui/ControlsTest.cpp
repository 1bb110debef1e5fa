/*
 * Drives buttons, radio buttons, a text input and a scroller with simulated pointer and key input,
 * and checks the events they send, the skin states they show and who owns their parts. The
 * fixture's tests put controls on the screen layer of a 400 by 600 stage at 160 dpi, lay them out
 * at once and then press, move and release at points of the stage's scene. Layout has to come
 * before a point is read, since a control's centre depends on its size and place. The last test
 * draws the buttons at three DPI values and saves the pictures.
 */
#include "runtime/core/Event.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/ButtonSkin.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RadioButton.h"
#include "runtime/ui/RadioButtonGroup.h"
#include "runtime/ui/Scroller.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Theme.h"
#include "runtime/ui/VGroup.h"

#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ControlsTest : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the clock and its scope outlive the stage and the
    // controls on it. Keep the clock declared first.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{QSize(400, 600), 160}};
    QObject owner;

    // The layer becomes the parent item and so the owner of c, which is why tests seldom delete
    // what they add. The layout runs here without waiting for the clock; elements put into a
    // container later need another validateNow on it.
    template <class T> T* add(T* c)
    {
        c->setParentItem(&stage.layer(rt::Stage::Layer::Screen));
        c->validateNow();
        return c;
    }
};

TEST_F(ControlsTest, ButtonClicksOnReleaseOverItAndShowsItsStates)
{
    auto* b = add(new rt::Button("OK"));
    b->setPos(50, 50);
    int clicks = 0;
    b->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++clicks; });
    // Taken after setPos, because the press and release below go to a fixed point of the scene and
    // do not follow the button.
    const QPointF c = SceneHelpers::centerOf(*b);
    SceneHelpers::press(stage.scene(), c);
    EXPECT_EQ(b->skin()->currentState(), "down");
    SceneHelpers::release(stage.scene(), c);
    EXPECT_EQ(b->skin()->currentState(), "up");
    EXPECT_EQ(clicks, 1);
    // Dragged off before release: no click.
    SceneHelpers::swipe(stage.scene(), c, c + QPointF(200, 200));
    EXPECT_EQ(clicks, 1);
    b->setEnabled(false);
    EXPECT_EQ(b->skin()->currentState(), "disabled");
    SceneHelpers::tapItem(*b);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AClickBubblesWithTheTappedItemAsItsTarget)
{
    auto* bar = add(new rt::HGroup);
    auto* left = new rt::Button("left");
    auto* right = new rt::Button("right");
    bar->addElement(left);
    bar->addElement(right);
    bar->validateNow();
    // Each entry pairs a click's target with its current target: the button that was tapped and
    // the bar whose listener is running.
    std::vector<std::pair<rt::EventDispatcher*, rt::EventDispatcher*>> seen;
    bar->addEventListener(rt::UIComponent::CLICK, &owner,
                          [&](rt::Event& e) { seen.emplace_back(e.target(), e.currentTarget()); });
    // The second button is tapped first, so a target that was simply the bar's first element would
    // not pass.
    SceneHelpers::tapItem(*right);
    SceneHelpers::tapItem(*left);
    // An assertion that ends the test, because the checks below index into the list.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, static_cast<rt::EventDispatcher*>(right));
    EXPECT_EQ(seen[0].second, static_cast<rt::EventDispatcher*>(bar));
    EXPECT_EQ(seen[1].first, static_cast<rt::EventDispatcher*>(left));
}

TEST_F(ControlsTest, ADisabledContainerDisablesTheButtonsInside)
{
    auto* bar = add(new rt::HGroup);
    auto* inner = new rt::HGroup;
    // The buttons sit two levels below the bar. Disabling the bar has to reach them through this
    // inner group, on which setEnabled is not called.
    bar->addElement(inner);
    std::vector<rt::Button*> chips;
    for (const char* name : {"10", "100", "1000"}) {
        chips.push_back(new rt::Button(name));
        inner->addElement(chips.back());
    }
    bar->validateNow();
    int clicks = 0;
    chips[1]->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++clicks; });
    bar->setEnabled(false);
    for (rt::Button* b : chips) {
        EXPECT_EQ(b->skin()->currentState(), "disabled");
        EXPECT_EQ(b->skin()->opacity(), 0.5);
    }
    SceneHelpers::tapItem(*chips[1]);
    EXPECT_EQ(clicks, 0);
    // No button was disabled by itself, so enabling the bar is enough to bring them all back, and
    // the tap that did nothing before now counts.
    bar->setEnabled(true);
    for (rt::Button* b : chips)
        EXPECT_EQ(b->skin()->currentState(), "up");
    SceneHelpers::tapItem(*chips[1]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheIconIsTheButtonsChildAndGoesWithIt)
{
    auto* b = add(new rt::Button("Sound"));
    // A QPointer turns null when its object is destroyed, which lets the test tell a destroyed
    // icon from one that was only detached.
    QPointer<rt::Sprite> first = new rt::Sprite;
    b->setIcon(first);
    EXPECT_EQ(first->parentItem(), b);
    QPointer<rt::Sprite> second = new rt::Sprite;
    b->setIcon(second);
    // No deferred deletion has been run yet, so the old icon has to go within setIcon itself.
    EXPECT_TRUE(first.isNull()) << "the replaced icon is destroyed";
    b->setStyleName("other"); // a new skin keeps the icon
    b->validateNow();
    // Runs deletions requested with deleteLater, which would otherwise wait for an event loop this
    // test does not start. If the icon had been queued for deletion along with the old skin, it
    // would vanish here and the next assertion would show it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(b->icon(), second.data());
    // The icon is a child item of the button, so deleting the button deletes it too; the test must
    // not delete it again.
    delete b;
    EXPECT_TRUE(second.isNull());
}

class BigSkin : public rt::ButtonSkin
{
public:
    // A height the test can recognise: the button is exactly 80 high only if this skin did the
    // measuring.
    BigSkin() { setStyle(rt::style::measuredDefaultHeight, 80); }
};

TEST_F(ControlsTest, TheThemePicksTheSkinByStyleNameAndDpi)
{
    // Both rules are in place before the button exists. The font size is set for 160 dpi only,
    // which is this stage's value, so the button picks it up.
    stage.theme().setSkin(".tall", [] { return new BigSkin; });
    stage.theme().setStyle("Button", "fontSize", 30, 160);
    auto* b = add(new rt::Button("Go"));
    // The cast gives null for a skin of another type: a button without the style name must not get
    // the skin registered for it.
    EXPECT_EQ(dynamic_cast<BigSkin*>(b->skin()), nullptr);
    EXPECT_EQ(b->skin()->labelDisplay()->font().pixelSize(), 30);
    b->setStyleName("tall");
    // Brings the skin change and the new measurement to an end before the skin and height are
    // read.
    b->validateNow();
    ASSERT_NE(dynamic_cast<BigSkin*>(b->skin()), nullptr);
    EXPECT_EQ(b->height(), 80);
}

TEST_F(ControlsTest, SkinLaysOutIconAndLabelByPlacement)
{
    auto* b = add(new rt::Button("Label"));
    auto* icon = new rt::Sprite;
    // The text gives the icon a size. A sprite with nothing in it has no extent, and the layout
    // checks would then say little about where an icon goes.
    auto* dot = new rt::TextField(icon);
    dot->setText("**");
    b->setIcon(icon);
    b->validateNow();
    auto* label = b->skin()->labelDisplay();
    EXPECT_LT(icon->x(), label->x()) << "left by default";
    b->setStyle("iconPlacement", "top");
    b->validateNow();
    EXPECT_LT(icon->y(), label->y());
    // With the icon on top, the button has to hold both texts one above the other, with some room
    // to spare.
    EXPECT_GT(b->height(), label->textSize().height() + dot->textSize().height());
}

TEST_F(ControlsTest, RadioGroupReportsItemClickOnlyForTheUsersChange)
{
    // A local object, so it is destroyed at the end of the test while the buttons still live on
    // the stage until the fixture goes.
    rt::RadioButtonGroup group;
    std::vector<rt::RadioButton*> buttons;
    auto* box = add(new rt::VGroup);
    for (int i = 0; i < 3; ++i) {
        auto* rb = new rt::RadioButton(QString("line %1").arg(i));
        rb->setValue(i);
        rb->setGroup(&group);
        box->addElement(rb);
        buttons.push_back(rb);
    }
    box->validateNow();
    EventRecorder rec;
    rec.listen(group, {rt::RadioButtonGroup::CHANGE, rt::RadioButtonGroup::ITEM_CLICK});
    // A selection made by code sends "change" alone. The tap further down sends "change" and then
    // "itemClick", so the recorder, which keeps its list, ends with three entries.
    group.setSelectedValue(1);
    EXPECT_EQ(group.selection(), buttons[1]);
    EXPECT_EQ(rec.types(), QStringList{"change"});
    SceneHelpers::tapItem(*buttons[2]);
    EXPECT_TRUE(buttons[2]->selected());
    EXPECT_FALSE(buttons[1]->selected());
    EXPECT_EQ(rec.types(), (QStringList{"change", "change", "itemClick"}));
    // The event carries the value given with setValue, here the index 2, and not the button.
    EXPECT_EQ(rec.last("itemClick").toInt(), 2);
    SceneHelpers::tapItem(*buttons[2]); // already selected: nothing changes
    EXPECT_EQ(rec.count("itemClick"), 1);
    // Selecting through a button updates the group's value, but it is still a change made by code,
    // so the number of item clicks stays at one.
    buttons[0]->setSelected(true);
    EXPECT_EQ(group.selectedValue().toInt(), 0);
    EXPECT_EQ(rec.count("itemClick"), 1);
    EXPECT_EQ(buttons[0]->skin()->currentState(), "upAndSelected");
}

TEST_F(ControlsTest, TextInputPasswordEnterAndChange)
{
    auto* input = add(new rt::TextInput);
    input->setDisplayAsPassword(true);
    EXPECT_EQ(input->lineEdit()->echoMode(), QLineEdit::Password);
    EventRecorder rec;
    rec.listen(*input, {rt::TextInput::CHANGE, rt::TextInput::ENTER});
    // The keys go straight to the inner line edit, which is the widget that takes typed text. Each
    // of the two characters gives one change; Return gives "enter" and leaves the text as it is.
    QTest::keyClicks(input->lineEdit(), "ab");
    QTest::keyClick(input->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(input->text(), "ab");
    EXPECT_EQ(rec.types(), (QStringList{"change", "change", "enter"}));
    input->setText("set by code");
    // Still the two changes from typing: text set by code is not reported.
    EXPECT_EQ(rec.count("change"), 2);
    EXPECT_GT(input->height(), 10);
}

TEST_F(ControlsTest, ScrollerDragsWithoutClickingAndATapStillClicks)
{
    auto* scroller = add(new rt::Scroller);
    scroller->setWidth(200);
    scroller->setHeight(100);
    auto* content = new rt::VGroup;
    std::vector<rt::Button*> rows;
    // Ten rows of 40 make 400, which is 300 more than the 100 high scroller shows. The range
    // checked below is greater than 300 because spacing between the rows comes on top.
    for (int i = 0; i < 10; ++i) {
        auto* b = new rt::Button(QString("row %1").arg(i));
        b->setHeight(40);
        b->setPercentWidth(100);
        content->addElement(b);
        rows.push_back(b);
    }
    scroller->setViewport(content);
    scroller->validateNow();
    EXPECT_GT(scroller->maxVerticalScrollPosition(), 300);
    int clicks = 0;
    rows[1]->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++clicks; });
    // The centre of row 1 while the scroll position is 0. The point is fixed in the scene, so it
    // lies on that row again only after scrolling back to 0.
    const QPointF start = SceneHelpers::centerOf(*rows[1]);
    SceneHelpers::press(stage.scene(), start);
    EXPECT_EQ(rows[1]->skin()->currentState(), "down");
    // A move of 30 is enough to count as a drag. From here the gesture belongs to the scroller,
    // and the release must not turn into a click.
    SceneHelpers::move(stage.scene(), start - QPointF(0, 30));
    EXPECT_EQ(rows[1]->skin()->currentState(), "up") << "the scroller took the press over";
    SceneHelpers::release(stage.scene(), start - QPointF(0, 30));
    EXPECT_EQ(clicks, 0);
    // Puts row 1 back under the start point and gives the next drag a known position to begin
    // from.
    scroller->setVerticalScrollPosition(0);
    // Moving the finger up by 60 scrolls down by the same 60: the content follows the finger one
    // to one.
    SceneHelpers::swipe(stage.scene(), start, start - QPointF(0, 60));
    EXPECT_NEAR(scroller->verticalScrollPosition(), 60, 0.5);
    EXPECT_EQ(clicks, 0);
    // From 60, a pull of 500 downwards would lead to -440; the position stops at 0 instead.
    SceneHelpers::swipe(stage.scene(), start, start + QPointF(0, 500));
    EXPECT_EQ(scroller->verticalScrollPosition(), 0) << "clamped at the top";
    SceneHelpers::tapItem(*rows[1]);
    EXPECT_EQ(clicks, 1);
    // The flag keeps rows beyond the visible 100 from being painted outside the scroller.
    EXPECT_TRUE(scroller->flags() & QGraphicsItem::ItemClipsChildrenToShape);
}

TEST_F(ControlsTest, AScrollerWithNothingToScrollLeavesAShakyTapToTheControl)
{
    auto* scroller = add(new rt::Scroller);
    scroller->setWidth(200);
    scroller->setHeight(100);
    auto* button = new rt::Button(QStringLiteral("fits"));
    button->setWidth(200);
    button->setHeight(60);
    scroller->setViewport(button);
    scroller->validateNow();
    // A 60 high button fits in 100. If there were something to scroll, the swipe would test a
    // different case, so the test stops here.
    ASSERT_FALSE(scroller->canScroll());
    int clicks = 0;
    button->addEventListener(rt::UIComponent::CLICK, &owner, [&](rt::Event&) { ++clicks; });
    // The finger moves more than the drag threshold but stays on the button.
    const QPointF start = SceneHelpers::centerOf(*button);
    // The centre is 30 below the button's top, so the finger ends at 50 of 60 and the release is
    // still over the button.
    SceneHelpers::swipe(stage.scene(), start, start + QPointF(0, 20));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(ControlsTest, ScrollerSurvivesItsViewportBeingSetAgainOrDestroyed)
{
    auto* scroller = add(new rt::Scroller);
    scroller->setWidth(200);
    scroller->setHeight(100);
    auto* content = new rt::VGroup;
    content->setHeight(400);
    scroller->setViewport(content);
    scroller->setViewport(content); // the same one again keeps it
    // A viewport that the second call had queued for deletion would be destroyed at this point,
    // before the pointer is compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scroller->validateNow();
    ASSERT_EQ(scroller->viewport(), content);
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 300);
    // The content is deleted behind the scroller's back, not through setViewport; the scroller has
    // to notice and forget its pointer.
    delete content; // its screen dropped it
    EXPECT_EQ(scroller->viewport(), nullptr);
    // Marks both measuring and layout as due, so that validateNow really runs them without a
    // viewport.
    scroller->invalidateSize();
    scroller->invalidateDisplayList();
    scroller->validateNow();
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 0);
}

TEST_F(ControlsTest, AScrollerIsAsTallAsItsWrappedContentAtTheWidthItIsGiven)
{
    // Column, scroller, content and label each take the full 120. The label's wrapped height
    // therefore has to travel up through every level for the scroller to come out tall enough.
    auto* column = add(new rt::VGroup);
    column->setWidth(120);
    auto* scroller = new rt::Scroller;
    scroller->setPercentWidth(100);
    auto* content = new rt::VGroup;
    content->setPercentWidth(100);
    auto* label = new rt::Label(QStringLiteral("a long message that wraps onto several lines at this width"));
    label->setPercentWidth(100);
    content->addElement(label);
    scroller->setViewport(content);
    column->addElement(scroller);
    column->validateNow();
    EXPECT_EQ(scroller->preferredHeightForWidth(120), content->preferredHeightForWidth(120));
    // At a width of 1000 the text needs a single line, so anything taller shows that it wrapped.
    EXPECT_GT(scroller->height(), label->preferredHeightForWidth(1000)); // more than one line
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 0);
}

// Buttons in each state at each DPI class, with the sizes a style sheet gives per class.
TEST(ButtonArtifacts, StatesAtEachDpiClass)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    for (int dpi : {160, 240, 320}) {
        rt::Stage stage({QSize(560, 120), dpi});
        // Scales sizes from the 160 dpi base: 1 at 160, 1.5 at 240 and 2 at 320, which makes the
        // font 14, 21 and 28 pixels.
        const qreal k = dpi / 160.0;
        stage.theme().setStyle("Button", "fontSize", 14 * k, dpi);
        stage.theme().setStyle("Button", "color", 0xFFFFFF);
        stage.scene().setBackgroundBrush(QColor(0x33, 0x33, 0x33));
        auto* row = new rt::HGroup(&stage.layer(rt::Stage::Layer::Screen));
        row->setPadding(10 * k);
        row->setGap(10 * k);
        const char* names[] = {"up", "down", "disabled", "selected"};
        std::vector<rt::Button*> buttons;
        for (const char* n : names) {
            // Only the fourth entry is made as a RadioButton. The static_cast to that type further
            // down relies on this order of names.
            rt::Button* b =
                QLatin1String(n) == QLatin1String("selected") ? new rt::RadioButton(n) : new rt::Button(n);
            row->addElement(b);
            buttons.push_back(b);
        }
        row->validateNow();
        // There is no release, so the button is still held down when the picture is drawn. The
        // layout above has to run first, or the centre would not be where the button ends up.
        SceneHelpers::press(stage.scene(), SceneHelpers::centerOf(*buttons[1]));
        buttons[2]->setEnabled(false);
        static_cast<rt::RadioButton*>(buttons[3])->setSelected(true);
        // Settles the changes of state before drawing, and gives the row the size that the picture
        // is cut to.
        row->validateNow();
        const QImage img = SceneHelpers::renderScene(stage.scene(), QRectF(QPointF(0, 0), row->size()));
        SceneHelpers::savePng(img, QString("buttons/dpi%1").arg(dpi));
        EXPECT_NEAR(buttons[0]->skin()->labelDisplay()->font().pixelSize(), 14 * k, 0.5);
    }
}

} // namespace
