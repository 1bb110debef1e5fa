#include "TavrinoStyles.h"

#include "view/skins/CancelButtonSkin.h"
#include "view/skins/OKButtonSkin.h"
#include "view/skins/RadioButtonSkin.h"
#include "view/skins/RegeditButtonSkin.h"
#include "view/skins/ViewMenuItemSkin.h"
#include "view/skins/ViewMeunSkin.h"

#include "runtime/display/Stage.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/Theme.h"

namespace st = rt::style;

void TavrinoStyles::install(rt::Theme& theme)
{
    // 1. Global: white text, the overlay under every modal dialog, the font size by density.
    theme.setStyles(
        QStringLiteral("global"),
        {{st::modalTransparency, 0.5}, {st::color, 0xFFFFFF}, {st::modalTransparencyColor, 0x000000}});
    theme.setStyle(QStringLiteral("global"), st::fontSize, 18, rt::Stage::kDpi160);
    theme.setStyle(QStringLiteral("global"), st::fontSize, 30, rt::Stage::kDpi240);
    theme.setStyle(QStringLiteral("global"), st::fontSize, 30, rt::Stage::kDpi320);
    // 2-4. Skins by style name.
    theme.setSkin(QStringLiteral(".button1"), [] { return new OKButtonSkin; });
    theme.setSkin(QStringLiteral(".button2"), [] { return new CancelButtonSkin; });
    theme.setSkin(QStringLiteral(".button3"), [] { return new RegeditButtonSkin; });
    // 5. Text inputs write black on their light field.
    theme.setStyle(QStringLiteral("TextInput"), st::color, 0x000000);
    // 6. Every push button: bold, on the blue face.
    theme.setStyle(QStringLiteral("Button"), st::fontWeight, QStringLiteral("bold"));
    theme.setSkin(QStringLiteral("Button"), [] { return new OKButtonSkin; });
    // 7. Options-menu entries: bold black on the menu's light panel.
    theme.setStyles(QStringLiteral("ViewMenuItem"),
                    {{st::fontWeight, QStringLiteral("bold")}, {st::color, QStringLiteral("#0")}});
    theme.setSkin(QStringLiteral("ViewMenuItem"), [] { return new ViewMenuItemSkin; });
    // 8. The options menu.
    theme.setSkin(QStringLiteral("ViewMenu"), [] { return new ViewMeunSkin; });
    // 9. Radio buttons, their mark in deep blue. A radio button is no push button: the Button
    // rule's bold does not reach its label.
    theme.setSkin(QStringLiteral("RadioButton"), [] { return new RadioButtonSkin; });
    theme.setStyles(QStringLiteral("RadioButton"), {{st::symbolColor, QStringLiteral("0x002040")},
                                                    {st::fontWeight, QStringLiteral("normal")}});
    // 10. The video-settings dialog's smaller text at the higher densities.
    theme.setStyle(QStringLiteral("VideoSettingWin"), st::fontSize, 24, rt::Stage::kDpi240);
    theme.setStyle(QStringLiteral("VideoSettingWin"), st::fontSize, 24, rt::Stage::kDpi320);
    // 11. The frame of every dialog.
    theme.setStyles(QStringLiteral("PopWin"), {{st::borderColor, 0xFFFFFF},
                                               {st::backgroundColor, 0x333333},
                                               {st::cornerRadius, 10},
                                               {st::borderWeight, 3},
                                               {st::backgroundAlpha, 0.9}});
    // 12. A dialog's texts are drawn smaller, down to two thirds of their size, before a word is
    // broken or a line runs out of the frame: on a small dense stage a title keeps its words.
    theme.setStyle(QStringLiteral("PopWin"), st::leastFontShare, 2.0 / 3);
}
