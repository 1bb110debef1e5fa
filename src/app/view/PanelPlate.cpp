#include "PanelPlate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

void PanelPlate::paint(QPainter* painter, const QRectF& box, qreal corner, const Look& look)
{
    const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath panel;
    panel.moveTo(r.left() + corner, r.top());
    panel.lineTo(r.right() - corner, r.top());
    panel.lineTo(r.right(), r.top() + corner);
    panel.lineTo(r.right(), r.bottom() - corner);
    panel.lineTo(r.right() - corner, r.bottom());
    panel.lineTo(r.left() + corner, r.bottom());
    panel.lineTo(r.left(), r.bottom() - corner);
    panel.lineTo(r.left(), r.top() + corner);
    panel.closeSubpath();

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(look.trim, 1));
    painter->setBrush(fill);
    painter->drawPath(panel);
    painter->restore();
}
