#include "ThemeDefaults.h"

#include "view/gamestage/video/VideoMC.h"

#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/Theme.h"

void ThemeDefaults::install(rt::Theme& theme)
{
    // The busy indicator's diameter.
    for (auto [dpi, size] : {std::pair{160, 26}, {240, 40}, {320, 52}})
        theme.setDefaults(QStringLiteral("MyBusyIndicator"),
                          {{rt::style::measuredDefaultWidth, size}, {rt::style::measuredDefaultHeight, size}},
                          dpi);
    // The video band's countdown and settings button, grown with the screen's density.
    for (auto [dpi, scale] : {std::pair{160, 1.0}, {240, 1.5}, {320, 2.0}})
        theme.setDefaults(QStringLiteral("VideoMC"), {{VideoMC::CORNER_SCALE, scale}}, dpi);
}
