/*
 * Checks which styles and skins real controls and dialogs end up with, by putting them on a
 * DialogStage and reading computed styles and skin class names once layout has run. Controls go
 * through onScreen, which attaches and settles them; dialogs open themselves and the test settles
 * the stage afterwards. Reading before settling would show values from before the styles were
 * applied. Every test builds its own stage, so nothing carries over between them.
 */
#include "TavrinoStyles.h"

#include "view/popwin/PopWin.h"
#include "view/popwin/VideoSettingWin.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/display/Sprite.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/ButtonSkin.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RadioButton.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Theme.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewMenuItem.h"
#include "runtime/ui/ViewMenuSkin.h"

#include <gtest/gtest.h>

namespace {

// Attaches the control first and settles second, because its style depends on its place in the
// stage's tree. The layer becomes the Qt parent and so owns the control; tests keep a plain
// pointer and must not delete it or use it after the stage is gone.
template <class T> T* onScreen(DialogStage& s, T* c)
{
    c->setParentItem(&s.stage->layer(rt::Stage::Layer::Screen));
    s.settle();
    return c;
}

TEST(TavrinoStylesTest, GlobalTextAndDialogTextByDensity)
{
    // At 160 both sizes are 18, so that row cannot tell the two rules apart. At 240 and 320 a
    // plain label gets 30 while the dialog heading gets 24, which shows that the dialog's own rule
    // wins over the global one.
    const struct
    {
        int dpi;
        qreal text, videoSettings;
    } rows[] = {{160, 18, 18}, {240, 30, 24}, {320, 30, 24}};
    for (const auto& r : rows) {
        DialogStage s(QSize(480, 800), r.dpi);
        auto* label = onScreen(s, new rt::Label(QStringLiteral("x")));
        EXPECT_EQ(label->computedStyle().fontSize, r.text) << r.dpi;
        EXPECT_EQ(label->computedStyle().color, QColor(Qt::white)) << r.dpi;
        VideoSettingWin* win = VideoSettingWin::show();
        s.settle();
        auto* heading =
            dynamic_cast<rt::Label*>(SceneHelpers::findChildItem(*win, "_VideoSettingWin_Label2"));
        EXPECT_EQ(heading->computedStyle().fontSize, r.videoSettings) << r.dpi;
    }
}

TEST(TavrinoStylesTest, DialogsHaveTheirFrameAndTheOverlayDims)
{
    DialogStage s;
    auto* win = new PopWin;
    win->show();
    s.settle();
    const rt::ComputedStyle& st = win->computedStyle();
    EXPECT_EQ(st.borderColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(st.backgroundColor, QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(st.cornerRadius, 10);
    EXPECT_EQ(st.borderWeight, 3);
    EXPECT_EQ(st.backgroundAlpha, 0.9);
    // The two overlay values are read by style key, and the colour comes back as a raw style value
    // that toColor must convert before it can be compared.
    EXPECT_EQ(win->getStyle(rt::style::modalTransparency).toReal(), 0.5);
    EXPECT_EQ(rt::ComputedStyle::toColor(win->getStyle(rt::style::modalTransparencyColor)),
              QColor(Qt::black));
}

TEST(TavrinoStylesTest, ControlsGetTheirSkinsAndText)
{
    DialogStage s;
    auto* button = onScreen(s, new rt::Button(QStringLiteral("OK")));
    // The run-time class name is compared letter for letter, so a base or derived skin class would
    // fail too.
    EXPECT_STREQ(button->skin()->metaObject()->className(), "OKButtonSkin");
    EXPECT_TRUE(button->skin()->computedStyle().bold);

    auto* radio = onScreen(s, new rt::RadioButton(QStringLiteral("High")));
    EXPECT_STREQ(radio->skin()->metaObject()->className(), "RadioButtonSkin");
    EXPECT_EQ(radio->skin()->computedStyle().symbolColor, QColor(0x00, 0x20, 0x40));
    EXPECT_FALSE(radio->skin()->computedStyle().bold);

    auto* item = onScreen(s, new rt::ViewMenuItem(QStringLiteral("Video")));
    EXPECT_STREQ(item->skin()->metaObject()->className(), "ViewMenuItemSkin");
    EXPECT_TRUE(item->skin()->computedStyle().bold);
    EXPECT_EQ(item->skin()->computedStyle().color, QColor(Qt::black));

    // The menu takes its layer in the constructor and is validated directly, so it does not need
    // onScreen. The skin name below is spelled exactly as the class reports it.
    auto* menu = new rt::ViewMenu(&s.stage->layer(rt::Stage::Layer::Menu));
    menu->validateNow();
    EXPECT_STREQ(menu->skin()->metaObject()->className(), "ViewMeunSkin");

    auto* input = onScreen(s, new rt::TextInput);
    EXPECT_EQ(input->computedStyle().color, QColor(Qt::black));
}

TEST(TavrinoStylesTest, InstallingTwiceChangesNothing)
{
    DialogStage s(QSize(480, 800), 240);
    // The other tests here find these styles without calling install, so this call is the second
    // one on the same theme.
    TavrinoStyles::install(s.stage->theme());
    auto* label = onScreen(s, new rt::Label(QStringLiteral("x")));
    EXPECT_EQ(label->computedStyle().fontSize, 30);
    auto* button = onScreen(s, new rt::Button(QStringLiteral("No")));
    // The button was already settled once without a style name, so a second settle is needed
    // before its skin follows "button2".
    button->setStyleName(QStringLiteral("button2"));
    s.settle();
    EXPECT_STREQ(button->skin()->metaObject()->className(), "CancelButtonSkin");
}

} // namespace
