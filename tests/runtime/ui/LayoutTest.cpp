/*
 * Checks how groups measure and place their elements, how labels get their height from their
 * width, what happens when the tree changes during a pass, and which rule supplies a style. Most
 * layout tests build a small tree on the screen layer of a 400 by 600 stage, call validateNow on
 * its root and compare positions and sizes with values worked out by hand. One test lets the
 * manual clock run the deferred pass instead. A few small subclasses count passes, change a label
 * in the middle of one, or keep asking for more.
 */
#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Group.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/Theme.h"
#include "runtime/ui/TileGroup.h"
#include "runtime/ui/VGroup.h"

#include "support/EventRecorder.h"

#include <gtest/gtest.h>

namespace {

class LayoutTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{QSize(400, 600), 160}};

    // NAN stands for a size that is not set, so the group measures itself in that direction. The
    // layer is the parent from construction on, which puts the group on the stage and makes the
    // layer its owner.
    template <class G> G* group(qreal w = NAN, qreal h = NAN)
    {
        auto* g = new G(&stage.layer(rt::Stage::Layer::Screen));
        if (!std::isnan(w))
            g->setWidth(w);
        if (!std::isnan(h))
            g->setHeight(h);
        return g;
    }
    // An element of fixed size with nothing in it, so the numbers in a test come from the group's
    // layout alone. It becomes a child of the group, which owns it until it is removed or deleted.
    static rt::UIComponent* box(rt::Group* g, qreal w, qreal h)
    {
        auto* c = new rt::UIComponent;
        c->setWidth(w);
        c->setHeight(h);
        g->addElement(c);
        return c;
    }
    // NAN leaves a percentage or size unset. The checks use isnan because NAN is not equal to
    // anything, itself included.
    static rt::UIComponent* percentBox(rt::Group* g, qreal pw, qreal ph, qreal w = NAN, qreal h = NAN)
    {
        auto* c = new rt::UIComponent;
        if (!std::isnan(w))
            c->setWidth(w);
        if (!std::isnan(h))
            c->setHeight(h);
        if (!std::isnan(pw))
            c->setPercentWidth(pw);
        if (!std::isnan(ph))
            c->setPercentHeight(ph);
        g->addElement(c);
        return c;
    }
};

TEST_F(LayoutTest, VGroupStacksWithGapPaddingAndAlignment)
{
    struct Case
    {
        rt::Group::HAlign align;
        qreal x0, x1;
        // The expected left edges of the two boxes, then the width of the second, which is the one
        // that Justify may stretch.
        qreal w1;
    };
    // The inner width is 200 less 10 on each side, so 180. Centred, the 100 wide box starts at 10
    // + 40 = 50 and the 50 wide one at 10 + 65 = 75. Aligned right, they end at 190 and so start
    // at 90 and 140.
    const Case cases[] = {{rt::Group::HAlign::Left, 10, 10, 50},
                          {rt::Group::HAlign::Center, 10 + (180 - 100) / 2.0, 10 + (180 - 50) / 2.0, 50},
                          {rt::Group::HAlign::Right, 90, 140, 50},
                          {rt::Group::HAlign::Justify, 10, 10, 180}};
    for (const Case& c : cases) {
        auto* g = group<rt::VGroup>(200);
        // The order is left, top, right, bottom: 10 at the sides, 5 above and below.
        g->setPadding(10, 5, 10, 5);
        g->setGap(4);
        g->setHorizontalAlign(c.align);
        auto* a = box(g, 100, 30);
        auto* b = box(g, 50, 20);
        // An explicit width wins over Justify; only unsized components stretch.
        if (c.align == rt::Group::HAlign::Justify)
            b->setWidth(NAN);
        g->validateNow();
        EXPECT_EQ(g->height(), 5 + 30 + 4 + 20 + 5);
        EXPECT_EQ(a->pos(), QPointF(c.x0, 5));
        // The second box starts below the top padding, the first box and the gap: 5 + 30 + 4 = 39.
        EXPECT_EQ(b->pos(), QPointF(c.x1, 39));
        EXPECT_EQ(b->width(), c.w1);
    }
}

TEST_F(LayoutTest, HGroupSharesFreeSpaceByPercentAndAlignsVertically)
{
    auto* g = group<rt::HGroup>(300, 100);
    g->setGap(10);
    g->setVerticalAlign(rt::Group::VAlign::Middle);
    auto* fixed = box(g, 60, 20);
    auto* half = percentBox(g, 50, NAN, NAN, 40);
    auto* rest = percentBox(g, 50, 100);
    g->validateNow();
    // 300 - 60 - 2 gaps = 220 free, shared 110 / 110.
    EXPECT_EQ(fixed->geometry(), QRectF(0, 40, 60, 20));
    // Across, 60 + 10 puts this one at 70, and 70 + 110 + 10 puts the next at 190. Down, the
    // middle of 100 gives (100 - 40) / 2 = 30, and 40 for the box that is 20 high. The last one
    // asks for the full height and so starts at 0.
    EXPECT_EQ(half->geometry(), QRectF(70, 30, 110, 40));
    EXPECT_EQ(rest->geometry(), QRectF(190, 0, 110, 100));
}

TEST_F(LayoutTest, PercentSizesRespectMinAndMaxAndOverHundredIsScaled)
{
    auto* g = group<rt::HGroup>(200, 50);
    g->setGap(0);
    // The two ask for 200 percent together, which is scaled down to half of the 200 each, so 100.
    auto* a = percentBox(g, 100, NAN, NAN, 10);
    auto* b = percentBox(g, 100, NAN, NAN, 10);
    b->setMaxWidth(40);
    g->validateNow();
    // The limit of 40 on the other box leaves 60 unused. That space is not handed on: this one
    // stays at 100.
    EXPECT_EQ(a->width(), 100);
    EXPECT_EQ(b->width(), 40);
}

TEST_F(LayoutTest, ConstraintsHoldElementsFromTheEdgesOfAPlainGroup)
{
    auto* g = group<rt::Group>(300, 200);
    // Constraints count from inside the padding, an area that runs from 5 to 295 across and from 5
    // to 195 down. An element without constraints keeps the position it was given.
    g->setPadding(5);
    auto* stretched = box(g, 10, 10);
    // The fixed width has to go, so that the left and right distances can decide it: 290 - 10 - 10
    // = 270.
    stretched->setWidth(NAN);
    stretched->setLeft(10);
    stretched->setRight(10);
    stretched->setTop(10);
    auto* corner = box(g, 40, 20);
    corner->setRight(0);
    corner->setBottom(0);
    auto* centred = box(g, 50, 50);
    // Zero means exactly in the middle: 5 + (290 - 50) / 2 = 125. The vertical offset of 10 moves
    // the box down from 75 to 85.
    centred->setHorizontalCenter(0);
    centred->setVerticalCenter(10);
    auto* free = box(g, 30, 30);
    free->setPos(7, 9);
    g->validateNow();
    EXPECT_EQ(stretched->geometry(), QRectF(15, 15, 270, 10));
    EXPECT_EQ(corner->geometry(), QRectF(255, 175, 40, 20));
    EXPECT_EQ(centred->geometry(), QRectF(125, 85, 50, 50));
    EXPECT_EQ(free->pos(), QPointF(7, 9));
    // Without its own size the group has to measure what its elements need, padding included.
    g->setWidth(NAN);
    g->setHeight(NAN);
    g->validateNow();
    EXPECT_EQ(g->measuredWidth(), 5 + 50 + 5) << "the widest need is the centred box";
}

TEST_F(LayoutTest, TileGroupFillsRowsOfEqualCells)
{
    auto* g = group<rt::TileGroup>(220);
    g->setHorizontalGap(10);
    g->setVerticalGap(5);
    std::vector<rt::UIComponent*> items;
    // One box of 70 is enough to make all cells 70 wide. Two columns take 70 + 10 + 70 = 150,
    // while three would take 230 and not fit in 220.
    for (int i = 0; i < 5; ++i)
        items.push_back(box(g, i == 0 ? 70 : 50, 30));
    g->validateNow();
    EXPECT_EQ(g->columnCount(), 2) << "70-wide cells: two fit in 220 with the gap, three do not";
    EXPECT_EQ(items[1]->pos(), QPointF(80, 0));
    // The third item opens the second row, at 30 + 5 = 35.
    EXPECT_EQ(items[2]->pos(), QPointF(0, 35));
    // A requested count wins over the width: three columns are used although they need 230. The
    // third item moves to 2 * 80 = 160, and five items fill two rows, 30 + 5 + 30 = 65 high.
    g->setRequestedColumnCount(3);
    g->validateNow();
    EXPECT_EQ(items[2]->pos(), QPointF(160, 0));
    EXPECT_EQ(g->measuredHeight(), 65);
}

TEST_F(LayoutTest, PlainItemsArePlacedAtTheirOwnSize)
{
    auto* g = group<rt::VGroup>();
    g->setGap(0);
    auto* sprite = new rt::Sprite;
    // Having a child does not by itself give the outer sprite a size, because the child is empty
    // as well.
    auto* inner = new rt::Sprite(sprite);
    (void)inner;
    auto* label = new rt::Label("hello");
    g->addElement(sprite);
    g->addElement(label);
    g->validateNow();
    EXPECT_EQ(label->y(), 0) << "an empty sprite takes no room";
    EXPECT_GT(label->width(), 20);
    EXPECT_GT(g->width(), 20);
}

TEST_F(LayoutTest, ARootComponentTakesItsPercentOfTheStageAndCompletesOnce)
{
    auto* g = group<rt::Group>();
    g->setPercentWidth(50);
    g->setPercentHeight(100);
    EventRecorder rec;
    // Listening starts before the first pass, since the event is sent then and would be missed
    // afterwards.
    rec.listen(*g, {rt::UIComponent::CREATION_COMPLETE});
    clock.runDue(); // the deferred pass
    EXPECT_EQ(g->size(), QSizeF(200, 600));
    // Adding an element makes another pass necessary. That pass must not announce completion a
    // second time.
    box(g, 10, 10);
    clock.runDue();
    EXPECT_EQ(rec.count(rt::UIComponent::CREATION_COMPLETE), 1);
}

TEST_F(LayoutTest, WhatACreationCompleteHandlerAddsIsLaidOutInTheSamePass)
{
    // A screen that builds part of itself once it is complete, as the client's screens and
    // dialogs do: the pass that announced completion lays that out too, and completes it.
    auto* screen = group<rt::VGroup>(200);
    screen->setGap(0);
    rt::UIComponent* first = box(screen, 50, 30);
    rt::UIComponent* added = nullptr;
    // Made outside the handler so that the recorder can listen to it before the pass in which it
    // is added and completed.
    auto* inner = new rt::VGroup;
    screen->addEventListener(rt::UIComponent::CREATION_COMPLETE, screen, [&](rt::Event&) {
        // Removing an element hands it back to the caller, so the handler deletes it.
        screen->removeElement(first);
        delete first;
        added = box(screen, 60, 40);
        screen->addElement(inner);
        box(inner, 70, 20);
    });
    EventRecorder rec;
    rec.listen(*inner, {rt::UIComponent::CREATION_COMPLETE});
    screen->validateNow();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->size(), QSizeF(60, 40));
    EXPECT_EQ(added->y(), 0) << "the removed element's room is given back";
    // The new box is 40 high and there is no gap, so the inner group follows at 40, and its own 20
    // brings the screen to 60.
    EXPECT_EQ(inner->y(), 40);
    EXPECT_EQ(inner->size(), QSizeF(70, 20));
    EXPECT_EQ(screen->height(), 60);
    EXPECT_EQ(rec.count(rt::UIComponent::CREATION_COMPLETE), 1);
}

TEST_F(LayoutTest, ACreationCompleteHandlerMayDestroyASiblingOrTheComponentsTree)
{
    auto* root = group<rt::VGroup>(200);
    auto* a = new rt::UIComponent;
    auto* b = new rt::UIComponent;
    root->addElement(a);
    root->addElement(b);
    // a completes before b; b goes while the pass is on its way there.
    a->addEventListener(rt::UIComponent::CREATION_COMPLETE, a, [b](rt::Event&) { delete b; });
    root->validateNow();
    EXPECT_EQ(root->numElements(), 1);
    EXPECT_TRUE(a->creationCompleted());

    auto* doomed = group<rt::VGroup>(200);
    auto* child = new rt::UIComponent;
    doomed->addElement(child);
    // The handler destroys the whole tree, including the component whose event is being handled.
    // After this returns, the pass must not touch any of it.
    child->addEventListener(rt::UIComponent::CREATION_COMPLETE, child,
                            [doomed](rt::Event&) { delete doomed; });
    // Turns null when the group is destroyed, so the result can be checked without using the dead
    // object.
    QPointer<rt::VGroup> gone = doomed;
    gone->validateNow();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(LayoutTest, ALabelWrapsAtTheWidthItIsGiven)
{
    auto* g = group<rt::VGroup>(120);
    auto* label = new rt::Label("a label that is much too long for one line of this box");
    label->setPercentWidth(100);
    g->addElement(label);
    g->validateNow();
    EXPECT_EQ(label->width(), 120);
    EXPECT_GT(label->height(), 40);
    // At least the label's height, since the group measures the wrapped text and not its single
    // line.
    EXPECT_GE(g->height(), label->height());
}

// A label with no width of its own in a column too narrow for it stays inside the column: on one
// line, drawn smaller, where it may shrink; else wrapped between its words.
TEST_F(LayoutTest, ALabelNeverRunsPastItsColumn)
{
    // A share of 1 forbids any smaller font, so the title must wrap. With two thirds, the 14 pixel
    // font may go down to about 9.3, and the title must stay on one line.
    for (const qreal share : {1.0, 2.0 / 3}) {
        SCOPED_TRACE(share);
        auto* column = group<rt::VGroup>(150);
        column->setHorizontalAlign(rt::Group::HAlign::Center);
        column->setStyle(rt::style::leastFontShare, share);
        column->setStyle(rt::style::fontSize, 14);
        auto* title = new rt::Label("Win/Lose of this hand");
        column->addElement(title);
        column->validateNow();
        // If the title fitted on one line there would be nothing to wrap or shrink, and the checks
        // below would prove nothing.
        ASSERT_GT(title->measuredWidth(), 150) << "one line is wider than the column";
        EXPECT_EQ(title->width(), 150);
        EXPECT_EQ(title->x(), 0);
        EXPECT_EQ(title->height(), title->preferredHeightForWidth(150));
        const rt::TextField& text = *title->textDisplay();
        EXPECT_LE(text.shownTextRect().right(), 150.5);
        // Compares two conditions: there is one line exactly when shrinking is allowed. The font
        // check that follows works the same way.
        EXPECT_EQ(text.shownLines().size() == 1, share < 1) << text.shownLines().join('|').toStdString();
        EXPECT_EQ(text.shownFont().pixelSize() < 14, share < 1);
        delete column;
    }
}

TEST_F(LayoutTest, AnElementDestroyedOrTakenElsewhereLeavesTheGroup)
{
    auto* onStage = group<rt::VGroup>();
    // Covers a group without a scene, which has to notice a departure with no stage to help it. It
    // is a local, and what is left in it is deleted with it.
    rt::VGroup offStage; // never on a stage
    auto* other = group<rt::Group>();
    for (rt::VGroup* g : {onStage, &offStage}) {
        g->setGap(0);
        rt::UIComponent* a = box(g, 10, 20);
        rt::UIComponent* b = box(g, 10, 30);
        rt::UIComponent* c = box(g, 10, 40);
        delete a; // its owner dropped it
        // Moved with Qt's own call and not with removeElement, so the group has to learn of it
        // from the change of parent.
        c->setParentItem(other);
        ASSERT_EQ(g->numElements(), 1);
        EXPECT_EQ(g->getElementAt(0), b);
        g->validateNow();
        // Only the 30 high box is left; the heights of the other two, 20 and 40, must no longer
        // count.
        EXPECT_EQ(g->height(), 30);
        EXPECT_EQ(b->y(), 0);
    }
}

TEST_F(LayoutTest, TheElementsAreTheChildItemsInStackingOrder)
{
    auto* g = group<rt::VGroup>();
    g->setGap(0);
    auto* a = new rt::Label("made inside", g); // a child from its construction on
    auto* b = new rt::Label("added");
    g->addElement(b);
    EXPECT_EQ(g->elements(), (QList<QGraphicsItem*>{a, b}));
    auto* c = new rt::Label("first");
    g->addElementAt(c, 0);
    // The order goes from a, b to c, a, b with the insertion above, and then to c, b, a. Adding an
    // element that is already inside moves it and does not list it twice.
    g->addElementAt(b, 1); // moves within the group
    EXPECT_EQ(g->elements(), (QList<QGraphicsItem*>{c, b, a}));
    g->validateNow();
    EXPECT_EQ(c->y(), 0);
    EXPECT_EQ(b->y(), c->height());
    EXPECT_GT(a->y(), b->y());
    g->removeElement(b);
    EXPECT_EQ(b->parentItem(), nullptr);
    EXPECT_EQ(b->scene(), nullptr) << "the caller owns it, off the stage";
    // A removed element has no parent item left to delete it, so the test does.
    delete b;
    g->removeAllElements();
    EXPECT_EQ(g->numElements(), 0);
}

// A vertical group that counts its layout passes.
class CountingVGroup : public rt::VGroup
{
public:
    int layouts = 0;

protected:
    void updateDisplayList(qreal w, qreal h) override
    {
        ++layouts;
        rt::VGroup::updateDisplayList(w, h);
    }
};

TEST_F(LayoutTest, AWrappedLabelSizesItsDialogInOnePass)
{
    auto* dialog = new CountingVGroup;
    dialog->setParentItem(&stage.layer(rt::Stage::Layer::Screen));
    dialog->setWidth(200);
    dialog->setPadding(10);
    auto* message = new rt::Label("a message long enough to wrap over several lines of a narrow dialog");
    // The full width here is what the padding leaves: 200 - 10 - 10 = 180. The wrapped height is
    // therefore the one for 180, not for 200.
    message->setPercentWidth(100);
    dialog->addElement(message);
    auto* title = new rt::Label("title");
    // Put in front after the message was added, so the title is laid out first and the message
    // below it.
    dialog->addElementAt(title, 0);
    dialog->validateNow();
    EXPECT_EQ(dialog->layouts, 1) << "no second round to learn the wrapped height";
    EXPECT_EQ(message->width(), 180);
    EXPECT_EQ(message->height(), message->preferredHeightForWidth(180));
    EXPECT_GT(message->height(), 2.5 * title->height());
    EXPECT_EQ(dialog->height(), 10 + title->height() + dialog->gap() + message->height() + 10);
    EXPECT_LT(message->preferredHeight(), message->height()) << "unwrapped, it is one line";
}

TEST_F(LayoutTest, AHorizontalRowGivesAWrappingChildItsHeightForItsWidth)
{
    auto* row = group<rt::HGroup>(200);
    row->setGap(0);
    auto* icon = box(row, 50, 20);
    auto* text = new rt::Label("words that need more than one line here");
    text->setPercentWidth(100);
    row->addElement(text);
    row->validateNow();
    // The icon keeps its 50 and there is no gap, which leaves 150 of the 200 for the text.
    EXPECT_EQ(text->width(), 150);
    EXPECT_EQ(text->height(), text->preferredHeightForWidth(150));
    EXPECT_EQ(row->height(), std::max(icon->height(), text->height()));
}

// A frame that rewrites a label deep inside it from its own layout, as a dialog fitting its texts
// to its width does.
class RewritingFrame : public rt::Group
{
public:
    rt::Label* label = nullptr;
    QString next;

protected:
    void updateDisplayList(qreal w, qreal h) override
    {
        // Takes the text and empties the field in one step, so the label is rewritten once.
        // Setting it in every pass could ask for a new layout each time. The base layout runs
        // afterwards and works with the changed label.
        if (!next.isEmpty())
            label->setText(std::exchange(next, QString()));
        rt::Group::updateDisplayList(w, h);
    }
};

TEST_F(LayoutTest, AComponentChangedByALayoutAboveItsParentIsLaidOutAtItsNewSize)
{
    auto* frame = new RewritingFrame;
    frame->setParentItem(&stage.layer(rt::Stage::Layer::Screen));
    auto* row = new rt::HGroup;
    row->setWidth(300); // its own size stays: only its contents change
    frame->addElement(row);
    auto* label = new rt::Label("short");
    row->addElement(label);
    frame->label = label;
    frame->validateNow();
    // A longer text and then a shorter one, so the label has to grow and also shrink again.
    for (const char* text : {"a text a good deal longer than the first", "short again"}) {
        SCOPED_TRACE(text);
        frame->next = QLatin1String(text);
        // Only the frame is marked here. The label changes in the middle of the frame's layout,
        // not before the pass begins.
        frame->invalidateDisplayList();
        frame->validateNow();
        // The row laid the label out before it measured again; it must not keep the old width.
        EXPECT_EQ(label->width(), label->measuredWidth());
    }
}

// Asks for another layout in every pass: a pass must give up and say so.
class Restless : public rt::UIComponent
{
protected:
    void updateDisplayList(qreal, qreal) override { invalidateDisplayList(); }
};

// A Qt message handler is a plain function that cannot capture anything, so the warnings are
// gathered in a global, which the test clears before use.
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

TEST_F(LayoutTest, APassThatNeverSettlesStopsWithAWarning)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    auto* restless = new Restless;
    restless->setObjectName("restless");
    restless->setParentItem(&stage.layer(rt::Stage::Layer::Screen));
    restless->validateNow();
    // The old handler goes back before the first assertion, because a failing ASSERT leaves the
    // test at once and would keep the collector installed.
    qInstallMessageHandler(previous);
    // However many rounds the pass makes before it gives up, it warns once.
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings[0].contains("restless")) << g_warnings[0].toStdString();
    // Giving up does not leave the component half made: it still counts as completed.
    EXPECT_TRUE(restless->creationCompleted());
}

TEST_F(LayoutTest, ASkinStretchesASpriteButSizesAComponent)
{
    auto* face = new rt::Sprite;
    auto* art = new rt::Label("art", face); // something of a size inside
    art->validateNow();
    // The size before any scaling. The factors of 2 and 3 are worked out from it, so the label
    // inside has to give it a width and height above zero.
    const QSizeF natural = face->unscaledBounds().size();
    rt::LayoutElement::setSize(face, natural.width() * 2, natural.height() * 3);
    EXPECT_DOUBLE_EQ(face->scaleX(), 2);
    EXPECT_DOUBLE_EQ(face->scaleY(), 3);
    auto* c = group<rt::Group>();
    rt::LayoutElement::setSize(c, 70, 30);
    EXPECT_EQ(c->size(), QSizeF(70, 30));
    EXPECT_EQ(c->transform(), QTransform()) << "a component is sized, never scaled";
    // The sprite was never put on the stage, so no parent item deletes it.
    delete face;
}

TEST_F(LayoutTest, TextStylesInheritBeforeGlobalAndFrameStylesDoNotInherit)
{
    stage.theme().setStyle("global", "fontSize", 24);
    stage.theme().setStyle("global", "color", 0xFFFFFF);
    auto* dialog = group<rt::VGroup>();
    dialog->setStyle("fontSize", 18);
    const char* frame[] = {"backgroundColor", "backgroundAlpha", "borderColor", "borderWeight",
                           "cornerRadius"};
    // The dialog gets a value for each frame style, so one that leaked down to the row would show
    // up as a 3.
    for (const char* name : frame)
        dialog->setStyle(name, 3);
    auto* row = new rt::HGroup;
    dialog->addElement(row);
    auto* label = new rt::Label("text");
    row->addElement(label);
    EXPECT_EQ(label->getStyle("fontSize").toInt(), 18) << "the dialog's own size, not the global one";
    EXPECT_EQ(label->getStyle("color").toUInt(), 0xFFFFFFu) << "global still reaches it";
    for (const char* name : frame)
        EXPECT_EQ(row->getStyle(name), rt::Theme::builtIn().style(row->typeChain(), {}, 160, name))
            << name << ": an inner group draws no frame of its own";
    // A global rule does reach the row. Frame styles are held back only on the way from a parent,
    // not from the theme.
    stage.theme().setStyle("global", "cornerRadius", 4);
    EXPECT_EQ(row->getStyle("cornerRadius").toInt(), 4);
}

TEST(ThemeTest, MostSpecificRuleWins)
{
    rt::Theme theme;
    theme.setStyle("global", "fontSize", 10);
    theme.setStyle("UIComponent", "fontSize", 11);
    theme.setStyle("Button", "fontSize", 12);
    theme.setStyle("Button", "fontSize", 13, 240);
    theme.setStyle(".big", "fontSize", 20);
    theme.setStyle("Button.big", "fontSize", 21, 320);
    // The chain runs from the most specific type to the most general.
    const QStringList button{"Button", "UIComponent"};
    struct Case
    {
        QStringList chain;
        QString styleName;
        int dpi;
        int want;
    };
    // Worked from the rules above: at 240 dpi a "big" button gets 20, because a style name beats
    // Button's 13 for that DPI, and the rule for Button with "big" holds only at 320, where it
    // gives 21. A style name may hold several words, so "small big" matches too. A type without a
    // rule of its own falls back to the global 10.
    const Case cases[] = {
        {{"Label", "UIComponent"}, "", 160, 11},
        {button, "", 160, 12},
        {button, "", 240, 13},
        {button, "big", 240, 20},
        {button, "big", 320, 21},
        {{"Other"}, "", 160, 10},
        {button, "small big", 320, 21},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theme.style(c.chain, c.styleName, c.dpi, "fontSize").toInt(), c.want)
            << c.chain.join(",").toStdString() << " ." << c.styleName.toStdString() << " @" << c.dpi;
    // With no rule for the name the result is an invalid value, so a caller can tell "not set"
    // from a zero.
    EXPECT_FALSE(theme.style(button, "", 160, "nothing").isValid());
}

} // namespace
