/*
 * Keeps the state twice, as _selected and as the frame shown. Both ways of changing it, a tap and
 * setSelected, update the two together and then send the event, so a listener reads the new state.
 */
#include "CheckBox.h"

#include "runtime/display/TextField.h"

namespace {
constexpr QPointF kLabelPos{33.5, 5.05};
constexpr QSizeF kLabelBox{157.25, 25.3};
constexpr qreal kLabelFontPx = 18;
constexpr qreal kLabelLineHeight = 1.315;
constexpr qreal kLabelPaddingPx = 2;
} // namespace

CheckBox::CheckBox(QGraphicsItem* parent) : rt::MovieClip(ART, QStringLiteral("checkbox"), parent)
{
    gotoAndStop(1);
    addEventListener(CLICK, this, [this](rt::Event&) { onMouseClick(); });
    txt = new rt::TextField(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setPos(kLabelPos);
    txt->setBox(kLabelBox);
    txt->setFontFamily(QStringLiteral("Arial"));
    txt->setFontSize(kLabelFontPx);
    txt->setColor(Qt::white);
    txt->setLineHeight(kLabelLineHeight);
    txt->setPadding(kLabelPaddingPx);
    txt->setWordWrap(false);
}

CheckBox::~CheckBox() = default;

void CheckBox::setLabel(const QString& label)
{
    _label = label;
    txt->setText(label);
}

void CheckBox::setSelected(bool selected)
{
    _selected = selected;
    // Not compared with the old state, so setting the same value still reaches the event below.
    gotoAndStop(selected ? 2 : 1);
    dispatchEvent(ON_SELECTED);
}

void CheckBox::onMouseClick()
{
    // The toggle starts from the frame shown, not from _selected: frame 1 goes to 2, any other
    // frame back to 1. Code that moves the frame directly therefore changes what the next tap
    // does.
    if (currentFrame() == 1) {
        gotoAndStop(2);
        _selected = true;
    } else {
        gotoAndStop(1);
        _selected = false;
    }
    dispatchEvent(ON_SELECTED);
}
