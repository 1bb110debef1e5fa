#include "TavrinoStyles.h"

#include "runtime/ui/Theme.h"

namespace {
constexpr int kDpi160 = 160;
constexpr int kDpi240 = 240;
constexpr int kDpi320 = 320;
} // namespace

void TavrinoStyles::install(rt::Theme& theme)
{
    // 1. Global: white text, the overlay under every modal dialog, the font size by density.
    theme.setStyles(QStringLiteral("global"), {{QStringLiteral("modalTransparency"), 0.5},
                                               {QStringLiteral("color"), 0xFFFFFF},
                                               {QStringLiteral("modalTransparencyColor"), 0x000000}});
    theme.setStyle(QStringLiteral("global"), QStringLiteral("fontSize"), 18, kDpi160);
    theme.setStyle(QStringLiteral("global"), QStringLiteral("fontSize"), 30, kDpi240);
    theme.setStyle(QStringLiteral("global"), QStringLiteral("fontSize"), 30, kDpi320);
    // 5. Text inputs write black on their light field.
    theme.setStyle(QStringLiteral("TextInput"), QStringLiteral("color"), 0x000000);
    // 6. Every push button: bold.
    theme.setStyle(QStringLiteral("Button"), QStringLiteral("fontWeight"), QStringLiteral("bold"));
    // 7. Options-menu entries: bold black.
    theme.setStyles(QStringLiteral("ViewMenuItem"), {{QStringLiteral("fontWeight"), QStringLiteral("bold")},
                                                     {QStringLiteral("color"), QStringLiteral("#0")}});
    // 9. The radio mark's colour.
    theme.setStyle(QStringLiteral("RadioButton"), QStringLiteral("symbolColor"), QStringLiteral("0x002040"));
    // 10. The video-settings dialog's smaller text at the higher densities.
    theme.setStyle(QStringLiteral("VideoSettingWin"), QStringLiteral("fontSize"), 24, kDpi240);
    theme.setStyle(QStringLiteral("VideoSettingWin"), QStringLiteral("fontSize"), 24, kDpi320);
    // 11. The frame of every dialog.
    theme.setStyles(QStringLiteral("PopWin"), {{QStringLiteral("borderColor"), 0xFFFFFF},
                                               {QStringLiteral("backgroundColor"), 0x333333},
                                               {QStringLiteral("cornerRadius"), 10},
                                               {QStringLiteral("borderWeight"), 3},
                                               {QStringLiteral("backgroundAlpha"), 0.9}});
}
