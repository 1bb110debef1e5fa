#pragma once
// The names of the styles the component layer reads, one constant each. Theme
// rules and a component's own values are keyed by them:
//   theme.setStyle("Button", rt::style::fontSize, 30, 240);
//   label->setStyle(rt::style::color, 0xFFFFFF);
// Text and control styles are inherited: a component without a value of its own
// or from a rule for its type takes its parent component's value. The frame of a
// container and the layout sizes of containers and skins belong to the component
// alone. A program may add keys of its own (plain strings); they are inherited.
//
// Colours are 24-bit RGB numbers (0xFFFFFF) or texts ("0x002040", "#FFFFFF");
// sizes are pixels at the stage's DPI class, so a rule per DPI class gives them.

#include <QString>

namespace rt::style {

// Text, inherited.
inline const QString color = QStringLiteral("color");
inline const QString fontSize = QStringLiteral("fontSize");
inline const QString fontWeight = QStringLiteral("fontWeight"); // "bold" or "normal"
inline const QString fontFamily = QStringLiteral("fontFamily");
inline const QString textAlign = QStringLiteral("textAlign"); // "left", "center", "right"
// How small a label may draw its text, as a share of its font size, rather than break a word
// or cut a line (1: never smaller).
inline const QString leastFontShare = QStringLiteral("leastFontShare");

// Controls, inherited.
inline const QString chromeColor = QStringLiteral("chromeColor");
inline const QString symbolColor = QStringLiteral("symbolColor");
inline const QString iconPlacement = QStringLiteral("iconPlacement"); // "left", "right", "top", "bottom"
inline const QString contentBackgroundColor =
    QStringLiteral("contentBackgroundColor"); // a text input's field

// A container's frame, its own.
inline const QString backgroundColor = QStringLiteral("backgroundColor"); // unset: no background
inline const QString backgroundAlpha = QStringLiteral("backgroundAlpha");
inline const QString borderColor = QStringLiteral("borderColor");
inline const QString borderWeight = QStringLiteral("borderWeight"); // 0: no border
inline const QString cornerRadius = QStringLiteral("cornerRadius");

// Layout sizes of a container or a skin, its own.
inline const QString paddingLeft = QStringLiteral("paddingLeft");
inline const QString paddingRight = QStringLiteral("paddingRight");
inline const QString paddingTop = QStringLiteral("paddingTop");
inline const QString paddingBottom = QStringLiteral("paddingBottom");
inline const QString gap = QStringLiteral("gap");
inline const QString horizontalGap = QStringLiteral("horizontalGap");
inline const QString verticalGap = QStringLiteral("verticalGap");
// The smallest size a skin measures, whatever its content.
inline const QString measuredDefaultWidth = QStringLiteral("measuredDefaultWidth");
inline const QString measuredDefaultHeight = QStringLiteral("measuredDefaultHeight");
// How far a touch moves before a Scroller takes it over.
inline const QString dragThreshold = QStringLiteral("dragThreshold");

// The overlay under a modal pop-up, read from the pop-up (so from the global rule).
inline const QString modalTransparency = QStringLiteral("modalTransparency");
inline const QString modalTransparencyColor = QStringLiteral("modalTransparencyColor");
inline const QString modalTransparencyDuration = QStringLiteral("modalTransparencyDuration"); // ms

// Whether a component without a value of its own takes its parent's.
bool inherits(const QString& key);

} // namespace rt::style
