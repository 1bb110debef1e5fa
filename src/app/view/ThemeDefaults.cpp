#include "ThemeDefaults.h"

#include "view/gamestage/video/VideoMC.h"
#include "view/menu/MenuIcon.h"
#include "view/skins/ButtonSkinBase.h"
#include "view/skins/ViewMeunSkin.h"

#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/Theme.h"

void ThemeDefaults::install(rt::Theme& theme)
{
    // The busy indicator's diameter.
    for (auto [dpi, size] : {std::pair{160, 26}, {240, 40}, {320, 52}})
        theme.setDefaults(QStringLiteral("MyBusyIndicator"),
                          {{rt::style::measuredDefaultWidth, size}, {rt::style::measuredDefaultHeight, size}},
                          dpi);

    // Button skins: the face skins' paddings, gap and smallest size, and how much larger than
    // drawn (for DPI 160) their art is shown.
    for (auto [dpi, padding, gap, w, h, scale] :
         {std::tuple{160, 10, 5, 32, 43, 1.0}, {240, 15, 7, 48, 65, 1.5}, {320, 20, 10, 64, 86, 2.0}}) {
        theme.setDefaults(QStringLiteral("ButtonSkin"),
                          {{rt::style::paddingLeft, padding},
                           {rt::style::paddingRight, padding},
                           {rt::style::paddingTop, padding},
                           {rt::style::paddingBottom, padding},
                           {rt::style::gap, gap},
                           {rt::style::measuredDefaultWidth, w},
                           {rt::style::measuredDefaultHeight, h}},
                          dpi);
        theme.setDefaults(QStringLiteral("ButtonSkinBase"), {{ButtonSkinBase::ART_SCALE, scale}}, dpi);
    }
    // The radio button: no paddings, the label 2 px after the circle at every density, a row at
    // least as high as the circle's touch target. The radio buttons of a dialog are one set of
    // options: where one label must be drawn smaller, all are drawn at that size.
    theme.setDefaults(QStringLiteral("RadioButtonSkin"),
                      {{rt::style::paddingLeft, 0},
                       {rt::style::paddingRight, 0},
                       {rt::style::paddingTop, 0},
                       {rt::style::paddingBottom, 0},
                       {rt::style::gap, 2},
                       {ButtonSkinBase::LABEL_SIZE_GROUP, QStringLiteral("options")}});
    for (auto [dpi, size] : {std::pair{160, 32}, {240, 48}, {320, 64}})
        theme.setDefaults(QStringLiteral("RadioButtonSkin"),
                          {{rt::style::measuredDefaultWidth, size}, {rt::style::measuredDefaultHeight, size}},
                          dpi);
    // The options menu's panel: the frame's inset and the gaps between its items.
    for (auto [dpi, inset, gap] : {std::tuple{160, 1, 1}, {240, 1, 2}, {320, 2, 4}})
        theme.setDefaults(QStringLiteral("ViewMeunSkin"),
                          {{ViewMeunSkin::CHROME_INSET, inset},
                           {rt::style::paddingLeft, 0},
                           {rt::style::paddingRight, 0},
                           {rt::style::paddingTop, inset + gap},
                           {rt::style::paddingBottom, gap},
                           {rt::style::horizontalGap, gap},
                           {rt::style::verticalGap, gap}},
                          dpi);
    // The options menu's icons, grown with the screen's density like the labels beside them.
    for (auto [dpi, scale] : {std::pair{160, 1.0}, {240, 1.5}, {320, 2.0}})
        theme.setDefaults(menu::MenuIcon::THEME_TYPE, {{menu::MenuIcon::ICON_SCALE, scale}}, dpi);
    // The video band's settings button, grown with the screen's density.
    for (auto [dpi, scale] : {std::pair{160, 1.0}, {240, 1.5}, {320, 2.0}})
        theme.setDefaults(QStringLiteral("VideoMC"), {{VideoMC::CORNER_SCALE, scale}}, dpi);
}
