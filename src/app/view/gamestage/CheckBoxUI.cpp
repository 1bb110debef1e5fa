/*
 * Scales the check box to the width that layout gives and sets its own height from the result.
 * Measuring uses the unscaled art, so the measured size does not depend on an earlier fit.
 */
#include "CheckBoxUI.h"

#include "view/CheckBox.h"

#include <cmath>

CheckBoxUI::CheckBoxUI(QGraphicsItem* parent) : rt::UIComponent(parent), cbox(new CheckBox(this))
{
    cbox->setObjectName(QStringLiteral("cbox"));
}

CheckBoxUI::~CheckBoxUI() = default;

void CheckBoxUI::measure()
{
    // The art at its own size until a width is known.
    const QRectF art = cbox->unscaledBounds();
    setMeasuredSize(art.width(), art.height());
}

void CheckBoxUI::updateDisplayList(qreal unscaledWidth, qreal)
{
    cbox->setWidth(unscaledWidth);
    cbox->setScaleY(cbox->scaleX());
    const qreal h = cbox->height();
    // A difference of up to half a unit is left alone, so rounding does not set the height again
    // at each layout pass.
    if (std::abs(h - height()) > 0.5)
        setHeight(h);
}
