/*
 * Checks how a component's look is put together from theme rules, values set on the component,
 * values passed down by its parents and built-in defaults. The tests place components on a stage,
 * validate them, and read the outcome at several depths: the computed style, the font or colour of
 * the text display, the measured height, even a rendered pixel. DPI matters throughout, since
 * defaults and some rules depend on the stage's DPI class. Later changes to styles or rules take
 * effect in the layout when the clock runs its due work.
 */
#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/ButtonSkin.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RadioButton.h"
#include "runtime/ui/Scroller.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Theme.h"
#include "runtime/ui/VGroup.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewMenuItem.h"
#include "runtime/ui/ViewMenuSkin.h"

#include "support/SceneHelpers.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

namespace style = rt::style;

class StyleTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    // At 240 DPI the defaults are those of the middle row in the DPI table below, for example a
    // font size of 21. Rules given for 240 apply on this stage.
    rt::Stage stage{rt::Stage::Metrics{QSize(480, 800), 240}};

    // Puts a component on the screen layer, where it can find the stage's theme, and validates it
    // at once so that skins and sizes can be read. It returns the same pointer with its own type,
    // so a call can wrap the new expression.
    template <class T> T* onStage(T* c)
    {
        c->setParentItem(&stage.layer(rt::Stage::Layer::Screen));
        c->validateNow();
        return c;
    }
};

TEST_F(StyleTest, TheSelectorChainComesFromTheClassWithoutNamespaces)
{
    rt::RadioButton radio;
    EXPECT_EQ(radio.typeChain(), (QStringList{"RadioButton", "Button", "UIComponent"}));
    rt::ViewMenuItem item;
    EXPECT_EQ(item.typeChain(), (QStringList{"ViewMenuItem", "Button", "UIComponent"}));
    // The rule names only Button and the item is a ViewMenuItem. It applies because Button is in
    // the item's type chain, while the colour rule matches the item's own type.
    stage.theme().setStyle("Button", style::fontWeight, "bold");
    stage.theme().setStyle("ViewMenuItem", style::color, "#0");
    auto* b = onStage(new rt::ViewMenuItem("Video"));
    EXPECT_TRUE(b->computedStyle().bold) << "a base class rule reaches the subclass";
    EXPECT_EQ(b->computedStyle().color, QColor(Qt::black)) << "colours given as text";
}

TEST_F(StyleTest, EveryDefaultComesFromTheThemeByDpiClass)
{
    // One row for each DPI class with the defaults expected there. The values at 240 are one and a
    // half times those at 160, and those at 320 are double: the font size goes 14, 21, 28.
    struct Case
    {
        int dpi;
        qreal fontSize, buttonPadding, gap, dragThreshold, inputFont;
    };
    const Case cases[] = {{160, 14, 10, 6, 8, 16}, {240, 21, 15, 9, 12, 24}, {320, 28, 20, 12, 16, 32}};
    for (const Case& c : cases) {
        // A fresh stage for each row, since the DPI is fixed when the stage is built. The
        // components take its layer as their parent.
        rt::Stage s({QSize(480, 800), c.dpi});
        rt::Sprite& layer = s.layer(rt::Stage::Layer::Screen);
        auto* label = new rt::Label("text", &layer);
        auto* button = new rt::Button("OK", &layer);
        auto* group = new rt::VGroup(&layer);
        auto* scroller = new rt::Scroller(&layer);
        auto* input = new rt::TextInput(&layer);
        for (rt::UIComponent* comp :
             std::initializer_list<rt::UIComponent*>{label, button, group, scroller, input})
            comp->validateNow();
        EXPECT_EQ(label->computedStyle().fontSize, c.fontSize) << c.dpi;
        EXPECT_EQ(button->skin()->computedStyle().padding.left(), c.buttonPadding) << c.dpi;
        EXPECT_EQ(group->gap(), c.gap) << c.dpi;
        EXPECT_EQ(scroller->getStyle(style::dragThreshold).toReal(), c.dragThreshold) << c.dpi;
        EXPECT_EQ(input->lineEdit()->font().pixelSize(), c.inputFont) << c.dpi;
    }
    EXPECT_EQ(rt::Theme::dpiClassOf(200), 160) << "a class the theme does not know is 160";
    EXPECT_EQ(rt::Theme::dpiClassOf(240), 240);
}

// Puts values in order of strength: what a parent passes down beats the default of a component's
// own type. At 240 DPI a text input would use 24, but the dialog's 40 must win.
TEST_F(StyleTest, ADefaultNeverHidesWhatAParentPassesDown)
{
    auto* dialog = onStage(new rt::VGroup);
    dialog->setStyle(style::fontSize, 40);
    dialog->setStyle(style::color, 0x00FF00);
    auto* input = new rt::TextInput;
    auto* button = new rt::Button("OK");
    dialog->addElement(input);
    dialog->addElement(button);
    dialog->validateNow();
    EXPECT_EQ(input->lineEdit()->font().pixelSize(), 40) << "the text input's own default is beneath";
    EXPECT_EQ(button->skin()->labelDisplay()->color(), QColor(0x00FF00)) << "and so is the skin's white";
    // Without a value from above, each type's default holds.
    auto* bare = onStage(new rt::Button("Bare"));
    EXPECT_EQ(bare->skin()->labelDisplay()->color(), QColor(Qt::white));
    EXPECT_EQ(onStage(new rt::Label("x"))->computedStyle().color, QColor(Qt::black));
}

TEST_F(StyleTest, AComponentFollowsThemeChangesParentsAndStyleNames)
{
    auto* red = onStage(new rt::VGroup);
    auto* blue = onStage(new rt::VGroup);
    red->setStyle(style::color, 0xFF0000);
    blue->setStyle(style::color, 0x0000FF);
    auto* label = new rt::Label("moving");
    red->addElement(label);
    red->validateNow();
    EXPECT_EQ(label->textDisplay()->color(), QColor(0xFF0000));
    // The label is added to the second group without being removed from the first. The move alone
    // must make it drop the inherited red.
    blue->addElement(label);
    blue->validateNow();
    EXPECT_EQ(label->textDisplay()->color(), QColor(0x0000FF)) << "another parent passes down another value";

    const qreal before = label->height();
    // This rule names no DPI class, while the later one of size 12 is for 240. On this stage the
    // narrower rule must win over the 60, which is why the label ends up smaller than it began.
    stage.theme().setStyle(".big", style::fontSize, 60);
    label->setStyleName("big");
    clock.runDue();
    EXPECT_GT(label->height(), before * 2) << "a style name change measures again";
    stage.theme().setStyle(".big", style::fontSize, 12, 240);
    clock.runDue();
    EXPECT_LT(label->height(), before) << "a new rule reaches components already on the stage";
}

TEST_F(StyleTest, AnInheritedValueFollowsAChangeAtTheTop)
{
    auto* outer = onStage(new rt::VGroup);
    outer->setStyle(style::color, 0x123456);
    rt::Group* g = outer;
    // Five groups without styles of their own lie between the outer group and the label, so the
    // colour has to pass through each of them.
    for (int i = 0; i < 5; ++i) {
        auto* inner = new rt::VGroup;
        g->addElement(inner);
        g = inner;
    }
    auto* label = new rt::Label("deep");
    g->addElement(label);
    EXPECT_EQ(label->computedStyle().color, QColor(0x123456));
    EXPECT_EQ(label->getStyle(style::color).toInt(), 0x123456);
    // No clock run or validation comes between this change and the check. A computed style held
    // from before must therefore be dropped all the way down the tree, not at the next layout.
    outer->setStyle(style::color, 0x654321);
    EXPECT_EQ(label->computedStyle().color, QColor(0x654321)) << "a change at the top reaches the bottom";
    outer->setStyle(style::borderWeight, 4);
    EXPECT_EQ(label->getStyle(style::borderWeight).toInt(), 0) << "frame styles stay with their owner";
}

TEST_F(StyleTest, ATextStyleRuleForAButtonReachesItsSkinLabel)
{
    stage.theme().setStyles("Button", {{style::fontSize, 33}, {style::fontWeight, "bold"}}, 240);
    auto* b = onStage(new rt::Button("Go"));
    const QFont f = b->skin()->labelDisplay()->font();
    EXPECT_EQ(f.pixelSize(), 33);
    EXPECT_TRUE(f.bold());
}

// Has no look of its own. It exists only as a distinct type that dynamic_cast can recognise when
// the theme supplies it as the skin; the red in the test comes from a theme rule.
class RedMenuSkin : public rt::ViewMenuSkin
{};

TEST_F(StyleTest, TheOptionsMenuIsRestyledAndReskinnedByTheTheme)
{
    stage.theme().setStyles("ViewMenuSkin", {{style::backgroundColor, 0xFF0000}, {style::paddingTop, 30}});
    auto* menu = new rt::ViewMenu(&stage.layer(rt::Stage::Layer::Menu));
    auto* item = new rt::ViewMenuItem("Sound");
    menu->setItems({item});
    menu->setViewMenuOpen(true);
    clock.advance(500);
    rt::ViewMenuSkin* skin = menu->skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->computedStyle().backgroundColor, QColor(0xFF0000));
    EXPECT_EQ(item->y(), 30) << "paddings from the rule";
    const QImage img = SceneHelpers::renderScene(stage.scene());
    // Ten pixels below the panel's top lies within the top padding of 30, so the sample hits bare
    // background and not the item. The clock was moved on first so that the fade would not tint
    // the colour.
    EXPECT_EQ(img.pixelColor(240, int(skin->y() + 10)), QColor(0xFF0000));
    delete item;

    rt::Stage other({QSize(480, 800), 160});
    // The theme takes a factory, so a menu can be given a skin object of its own. It is registered
    // before the menu is made and validated, so the first skin is already the replaced one.
    other.theme().setSkin("ViewMenu", [] { return new RedMenuSkin; });
    auto* reskinned = new rt::ViewMenu(&other.layer(rt::Stage::Layer::Menu));
    reskinned->validateNow();
    EXPECT_NE(dynamic_cast<RedMenuSkin*>(reskinned->skin()), nullptr);
}

} // namespace
