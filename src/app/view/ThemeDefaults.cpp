#include "ThemeDefaults.h"

#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/Theme.h"

void ThemeDefaults::install(rt::Theme& theme)
{
    // The busy indicator's diameter.
    for (auto [dpi, size] : {std::pair{160, 26}, {240, 40}, {320, 52}})
        theme.setDefaults(QStringLiteral("MyBusyIndicator"),
                          {{rt::style::measuredDefaultWidth, size}, {rt::style::measuredDefaultHeight, size}},
                          dpi);
}
