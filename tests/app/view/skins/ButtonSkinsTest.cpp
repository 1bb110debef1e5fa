/*
 * Checks the button skins on a real stage, where the style sheet, the density and the pointer
 * state decide the result. A helper puts a button on the screen layer and settles it; tests then
 * change its state, style or width, settle again, and read the skin's faces, style values and
 * label geometry. Settling after each change matters, because sizes and faces are read from the
 * finished layout. The last test makes no checks of its own and writes pictures of the buttons in
 * both states.
 */
#include "view/skins/CancelButtonSkin.h"
#include "view/skins/OKButtonSkin.h"
#include "view/skins/RegeditButtonSkin.h"
#include "view/skins/ScaledSymbol.h"
#include "view/skins/ViewMenuItemSkin.h"

#include "view/msgbox/InfoIcon.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/ViewMenuItem.h"

#include <gtest/gtest.h>

namespace {

// A button on the stage's screen layer, laid out.
template <class T = rt::Button>
T* placeButton(DialogStage& s, const QString& label, const QString& styleName = {})
{
    auto* b = new T(label);
    // An empty name leaves the style name unset, so such a button shows what the style sheet gives
    // by default.
    if (!styleName.isEmpty())
        b->setStyleName(styleName);
    b->setParentItem(&s.stage->layer(rt::Stage::Layer::Screen));
    // Buttons share this spot. A later sibling lies over earlier ones, so a press at the centre
    // reaches the newest button.
    b->setPos(20, 20);
    // Callers get a button that already has its skin and size; whatever they change afterwards
    // needs another settle.
    s.settle();
    return b;
}

TEST(ButtonSkinsTest, TheStyleSheetChoosesTheFaceByStyleName)
{
    DialogStage s;
    const struct
    {
        const char* styleName;
        const char* skin;
    } rows[] = {{"", "OKButtonSkin"},
                {"button1", "OKButtonSkin"},
                {"button2", "CancelButtonSkin"},
                {"button3", "RegeditButtonSkin"}};
    for (const auto& r : rows) {
        rt::Button* b = placeButton(s, QStringLiteral("OK"), QLatin1String(r.styleName));
        // The class name is compared, not a cast, so a subclass or a sibling skin would not pass
        // for the expected one.
        EXPECT_STREQ(b->skin()->metaObject()->className(), r.skin) << r.styleName;
        EXPECT_TRUE(b->skin()->computedStyle().bold) << r.styleName;
    }
}

TEST(ButtonSkinsTest, UpShowsTheRaisedFaceEveryOtherStateThePressedOne)
{
    DialogStage s;
    for (const char* styleName : {"button1", "button2", "button3"}) {
        rt::Button* b = placeButton(s, QStringLiteral("Cancel"), QLatin1String(styleName));
        auto* skin = qobject_cast<ButtonSkin*>(b->skin());
        ASSERT_NE(skin, nullptr);
        ScaledSymbol* up = skin->up_bg;
        ScaledSymbol* down = skin->down_bg;
        const struct
        {
            const char* step;
            bool upShown;
            // Opacity of the whole skin: a disabled button shows the pressed face at half
            // strength, which sets it apart from one being held down.
            qreal alpha;
        } steps[] = {{"up", true, 1},
                     {"press", false, 1},
                     {"release", true, 1},
                     {"disable", false, 0.5},
                     {"enable", true, 1}};
        // The steps build on each other: press holds the button down until release, and disable
        // lasts until enable.
        for (const auto& st : steps) {
            const QString step = QLatin1String(st.step);
            if (step == "press")
                SceneHelpers::press(s.stage->scene(), SceneHelpers::centerOf(*b));
            else if (step == "release")
                SceneHelpers::release(s.stage->scene(), SceneHelpers::centerOf(*b));
            else if (step == "disable")
                b->setEnabled(false);
            else if (step == "enable")
                b->setEnabled(true);
            s.settle();
            EXPECT_EQ(up->isVisible(), st.upShown) << styleName << " " << st.step;
            // Exactly one face is visible at a time, so the pressed face is expected to be the
            // opposite of the raised one.
            EXPECT_EQ(down->isVisible(), !st.upShown) << styleName << " " << st.step;
            EXPECT_EQ(skin->opacity(), st.alpha) << styleName << " " << st.step;
            // Faces are made once and stretched to the whole button.
            EXPECT_EQ(skin->up_bg, up);
            EXPECT_EQ(up->size(), b->size()) << styleName;
            EXPECT_EQ(down->size(), b->size()) << styleName;
        }
    }
}

TEST(ButtonSkinsTest, DensityGivesPaddingsGapAndTheSmallestSize)
{
    const struct
    {
        int dpi;
        qreal padding, gap, minW, minH, artScale;
    } rows[] = {{160, 10, 5, 32, 43, 1}, {240, 15, 7, 48, 65, 1.5}, {320, 20, 10, 64, 86, 2}};
    // The middle density is not a plain multiple of the first: 5 x 1.5 is 7.5 but the gap is 7,
    // and 43 x 1.5 is 64.5 but the height is 65. The rows therefore list each value.
    for (const auto& r : rows) {
        DialogStage s(QSize(480, 800), r.dpi);
        rt::Button* b = placeButton(s, QStringLiteral("i"));
        auto* skin = qobject_cast<ButtonSkinBase*>(b->skin());
        const rt::ComputedStyle& st = skin->computedStyle();
        EXPECT_EQ(st.padding, QMarginsF(r.padding, r.padding, r.padding, r.padding)) << r.dpi;
        EXPECT_EQ(st.gap, r.gap) << r.dpi;
        EXPECT_EQ(skin->artScale(), r.artScale) << r.dpi;
        // A short label: the default size is the floor.
        EXPECT_GE(b->width(), r.minW) << r.dpi;
        EXPECT_EQ(b->height(),
                  std::max(r.minH, skin->labelDisplay()->textSizeForWidth(-1).height() + 2 * r.padding))
            << r.dpi;
        // The label sits centred inside the paddings.
        const QRectF label = skin->labelDisplay()->mapRectToParent(skin->labelDisplay()->boundingRect());
        // One pixel of slack allows for a position rounded to whole pixels.
        EXPECT_NEAR(label.center().x(), b->width() / 2, 1) << r.dpi;
        EXPECT_GE(label.left(), r.padding) << r.dpi;
    }
}

TEST(ButtonSkinsTest, ALabelTooLongForItsButtonWrapsInsteadOfBeingCut)
{
    DialogStage s(QSize(320, 480), 160);
    rt::Button* b = placeButton(s, QStringLiteral("From the official website of the game"));
    // Only the width is fixed. The height stays free, so the button can grow when the label wraps.
    b->setWidth(120);
    s.settle();
    auto* skin = qobject_cast<ButtonSkinBase*>(b->skin());
    const QRectF label = skin->labelDisplay()->mapRectToParent(skin->labelDisplay()->boundingRect());
    // The room for the label is 120 less a padding of 10 on each side.
    EXPECT_LE(label.width(), 100);
    EXPECT_GT(label.height(), skin->labelDisplay()->textSizeForWidth(-1).height()); // more than one line
    // The last line must still have the bottom padding of 10 beneath it.
    EXPECT_GE(b->height(), label.bottom() + 10);
}

TEST(ButtonSkinsTest, MenuItemsCentreIconAndLabelOnlyWhenSideBySide)
{
    DialogStage s;
    const struct
    {
        const char* placement;
        bool centred;
    } rows[] = {{"left", true}, {"right", true}, {"top", false}, {"bottom", false}};
    for (const auto& r : rows) {
        auto* item = placeButton<rt::ViewMenuItem>(s, QStringLiteral("Video"));
        item->setStyle(rt::style::iconPlacement, QLatin1String(r.placement));
        item->setIcon(new InfoIcon);
        // The placement and the icon arrive after the item was first laid out, so the skin takes
        // them up only in this pass.
        s.settle();
        auto* skin = qobject_cast<ViewMenuItemSkin*>(item->skin());
        ASSERT_NE(skin, nullptr) << item->skin()->metaObject()->className();
        EXPECT_EQ(skin->useCenterAlignment, r.centred) << r.placement;
        EXPECT_EQ(skin->labelDisplay()->color(), QColor(Qt::black)) << r.placement;
    }
}

TEST(ButtonSkinsTest, Artifacts)
{
    for (const auto& [size, dpi] :
         {std::pair{QSize(320, 480), 160}, {QSize(480, 800), 240}, {QSize(640, 1136), 320}}) {
        // One stage serves the whole density, which is why each button is deleted before the next
        // is placed on the same spot.
        DialogStage s(size, dpi);
        const struct
        {
            const char* name;
            const char* styleName;
            const char* label;
        } rows[] = {
            {"ok", "", "OK"}, {"cancel", "button2", "Cancel"}, {"register", "button3", "Create an account"}};
        for (const auto& r : rows) {
            for (bool down : {false, true}) {
                rt::Button* b = placeButton(s, QLatin1String(r.label), QLatin1String(r.styleName));
                // Half the stage width, 160 px on the 320 px stage, gives the three faces one
                // width whatever their labels.
                b->setWidth(size.width() / 2);
                s.settle();
                if (down)
                    SceneHelpers::press(s.stage->scene(), SceneHelpers::centerOf(*b));
                s.settle();
                // The density becomes the folder and the state ends the name, as in
                // dialogs/buttons/240/cancel-down.
                SceneHelpers::savePng(SceneHelpers::renderItem(*b, 1, QColor(0x33, 0x33, 0x33), 8),
                                      QStringLiteral("dialogs/buttons/%1/%2-%3")
                                          .arg(dpi)
                                          .arg(QLatin1String(r.name), down ? "down" : "up"));
                // Letting go outside the button ends the press without a click, and does so before
                // the pressed item is deleted.
                if (down)
                    SceneHelpers::release(s.stage->scene(), QPointF(-100, -100));
                delete b;
            }
        }
        // A menu item, icon on top, on the menu's light panel.
        for (bool down : {false, true}) {
            auto* item = placeButton<rt::ViewMenuItem>(s, QStringLiteral("Video"));
            item->setStyle(rt::style::iconPlacement, QStringLiteral("top"));
            item->setIcon(new InfoIcon);
            // Whole-number division: 320 / 3 gives 106 px.
            item->setWidth(size.width() / 3);
            s.settle();
            if (down)
                SceneHelpers::press(s.stage->scene(), SceneHelpers::centerOf(*item));
            s.settle();
            SceneHelpers::savePng(
                SceneHelpers::renderItem(*item, 1, QColor(0xE2, 0xE7, 0xF3), 8),
                QStringLiteral("dialogs/buttons/%1/menuitem-%2").arg(dpi).arg(down ? "down" : "up"));
            if (down)
                SceneHelpers::release(s.stage->scene(), QPointF(-100, -100));
            delete item;
        }
    }
}

} // namespace
