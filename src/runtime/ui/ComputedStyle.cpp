/*
 * Turns a table of style values into typed fields and puts the text ones onto a TextField or into
 * a QFont. from reads every typed field out of the table and only then moves the table into the
 * result, so lookups by key go on working beside the fields.
 */
#include "ComputedStyle.h"

#include "StyleKeys.h"

#include "runtime/display/TextField.h"

#include <cmath>

namespace rt {

// "0xFF8000", "#FF8000" and the number 0xFF8000 all give red 255, green 128, blue 0. Alpha bits in
// a number or hex text are ignored, so those colours are opaque; a text that cannot be parsed
// gives an invalid colour.
QColor ComputedStyle::toColor(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.metaType().id() == QMetaType::QColor)
        return value.value<QColor>();
    if (value.metaType().id() == QMetaType::QString) {
        QString text = value.toString().trimmed();
        if (text.startsWith(QLatin1Char('#')))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            text.remove(0, 2);
        else
            return QColor::fromString(text);
        bool ok = false;
        const uint rgb = text.toUInt(&ok, 16);
        return ok ? QColor::fromRgb(QRgb(rgb)) : QColor();
    }
    bool ok = false;
    const qlonglong rgb = value.toLongLong(&ok);
    return ok ? QColor::fromRgb(QRgb(quint32(rgb))) : QColor();
}

ComputedStyle ComputedStyle::from(QVariantHash values)
{
    ComputedStyle s;
    // A missing key leaves the field's default, which matters where that is not 0, as with
    // backgroundAlpha. A value that is present but not numeric becomes 0.
    auto real = [&](const QString& key, qreal& out) {
        auto it = values.constFind(key);
        if (it != values.constEnd())
            out = it->toReal();
    };
    s.color = toColor(values.value(style::color));
    real(style::fontSize, s.fontSize);
    real(style::leastFontShare, s.leastFontShare);
    s.bold = values.value(style::fontWeight).toString() == QLatin1String("bold");
    s.fontFamily = values.value(style::fontFamily).toString();
    const QString align = values.value(style::textAlign).toString();
    s.textAlign = align == QLatin1String("center")  ? Qt::AlignHCenter
                  : align == QLatin1String("right") ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    s.chromeColor = toColor(values.value(style::chromeColor));
    s.symbolColor = toColor(values.value(style::symbolColor));
    s.iconPlacement = values.value(style::iconPlacement).toString();
    s.backgroundColor = toColor(values.value(style::backgroundColor));
    real(style::backgroundAlpha, s.backgroundAlpha);
    s.borderColor = toColor(values.value(style::borderColor));
    real(style::borderWeight, s.borderWeight);
    real(style::cornerRadius, s.cornerRadius);
    qreal l = 0, t = 0, r = 0, b = 0;
    real(style::paddingLeft, l);
    real(style::paddingTop, t);
    real(style::paddingRight, r);
    real(style::paddingBottom, b);
    s.padding = QMarginsF(l, t, r, b);
    real(style::gap, s.gap);
    real(style::horizontalGap, s.horizontalGap);
    real(style::verticalGap, s.verticalGap);
    // Has to stay last: the reads above need the table.
    s.values = std::move(values);
    return s;
}

void ComputedStyle::applyText(TextField& field) const
{
    // Without a valid colour the text is black, while without a size the field keeps the one it
    // has.
    field.setColor(color.isValid() ? color : QColor(Qt::black));
    if (fontSize > 0)
        field.setFontSize(fontSize);
    field.setBold(bold);
    field.setFontFamily(fontFamily);
}

QFont ComputedStyle::font() const
{
    QFont f;
    QStringList families = TextField::defaultFamilies();
    // The styled family goes first, and the defaults stay behind it for glyphs it lacks.
    if (!fontFamily.isEmpty())
        families.prepend(fontFamily);
    f.setFamilies(families);
    // Pixel sizes are whole and must be above 0: 12.6 becomes 13, and 0.3 is raised to 1.
    if (fontSize > 0)
        f.setPixelSize(std::max(1, int(std::lround(fontSize))));
    f.setBold(bold);
    return f;
}

} // namespace rt
