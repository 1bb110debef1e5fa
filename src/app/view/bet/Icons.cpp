#include "Icons.h"

#include "runtime/display/TextField.h"

#include <QCursor>

#include <limits>

namespace {
constexpr qreal kLabelFontPx = 11;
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
    _txt->setText(label);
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
