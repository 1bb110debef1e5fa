#include "Icons.h"

#include "runtime/display/TextField.h"

#include <QCursor>

#include <limits>

namespace {
constexpr int kLabelFontPx = 11;
constexpr int kMinLabelFontPx = 7;
// How wide a label may be on the chip's face before it is drawn smaller.
constexpr qreal kLabelRoomPx = 31;
const QColor kLabelColour(0xff, 0xff, 0xff);
} // namespace

Icons::Icons(QGraphicsItem* parent)
    : rt::MovieClip(ART, QStringLiteral("Icons"), parent), _txt(new rt::TextField(this)),
      _index(std::numeric_limits<double>::quiet_NaN()), _value(std::numeric_limits<double>::quiet_NaN())
{
    gotoAndStop(1);
    setCursor(Qt::PointingHandCursor);
    _txt->setObjectName(QStringLiteral("_txt"));
    _txt->setBox(QSizeF(kSizePx, kSizePx));
    _txt->setAlignment(Qt::AlignCenter);
    _txt->setFontSize(kLabelFontPx);
    _txt->setBold(true);
    _txt->setColor(kLabelColour);
    _txt->setMouseEnabled(false);
    _txt->setText(QStringLiteral("100"));
    setSelected(false);
}

Icons::~Icons() = default;

void Icons::setLabel(const QString& label)
{
    _label = label;
    _txt->setFontSize(kLabelFontPx);
    _txt->setText(label);
    // A long label ("12.345K") is drawn smaller rather than cut at the chip's edge.
    for (int px = kLabelFontPx; px > kMinLabelFontPx && _txt->textSize().width() > kLabelRoomPx;)
        _txt->setFontSize(--px);
}

void Icons::setIndex(double position)
{
    _index = position;
    gotoAndStop(int(position) + 1);
}

void Icons::setSelected(bool selected)
{
    _selected = selected;
    setOpacity(selected ? 1.0 : kUnselectedAlpha);
}
