#pragma once
// How layouts and skins see the items they arrange, whatever their kind: a
// component (UIComponent) is sized: it takes the size it is given and lays
// itself out in it. Any other item keeps its drawing: a layout only places it,
// and a skin that stretches a face scales it (a Sprite's width sets its scale).

#include <QSizeF>

class QGraphicsItem;

namespace rt {

class LayoutElement
{
public:
    // A component's preferred size; any other item's bounds as its parent sees them.
    static QSizeF preferredSize(const QGraphicsItem* item);
    // A component's height at width w; any other item's own height.
    static qreal heightForWidth(const QGraphicsItem* item, qreal w);
    // False for a component left out of layout.
    static bool inLayout(const QGraphicsItem* item);
    // Places item; a component is also given the size w x h (layouts).
    static void setGeometry(QGraphicsItem* item, qreal x, qreal y, qreal w, qreal h);
    // A component gets the size w x h, a Sprite is scaled to it, a plain item stays (skins' faces).
    static void setSize(QGraphicsItem* item, qreal w, qreal h);
};

} // namespace rt
