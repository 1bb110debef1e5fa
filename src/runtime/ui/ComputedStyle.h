#pragma once
// A component's styles as resolved from its own values, the theme and its parent:
// every value by key, and the ones that painting and measuring read as typed
// fields. A component resolves it once after each change of its styles (own
// value, style name, parent, stage, theme) and reads it from then on; see
// UIComponent::computedStyle. A field is empty (invalid colour, 0) only when the
// theme holds no value for it at all.

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QVariantHash>

namespace rt {

class TextField;

struct ComputedStyle
{
    static ComputedStyle from(QVariantHash values);
    // Numbers (0xRRGGBB), texts ("0xRRGGBB", "#RRGGBB", "#0", colour names) and colours.
    static QColor toColor(const QVariant& value);

    QVariant value(const QString& key) const { return values.value(key); }
    // Colour, size, weight and family onto a text display.
    void applyText(TextField& field) const;
    // The font the text styles describe, with the families that have Chinese and Thai glyphs.
    QFont font() const;

    QVariantHash values;

    // Text.
    QColor color;
    qreal fontSize = 0;
    bool bold = false;
    QString fontFamily;
    Qt::Alignment textAlign = Qt::AlignLeft;
    qreal leastFontShare = 1;
    // Controls.
    QColor chromeColor;
    QColor symbolColor;
    QString iconPlacement;
    // Frame.
    QColor backgroundColor;
    qreal backgroundAlpha = 1;
    QColor borderColor;
    qreal borderWeight = 0;
    qreal cornerRadius = 0;
    // Layout.
    QMarginsF padding;
    qreal gap = 0;
    qreal horizontalGap = 0;
    qreal verticalGap = 0;
};

} // namespace rt
