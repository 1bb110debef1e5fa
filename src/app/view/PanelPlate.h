#pragma once
// The plate under the lower panel's betting bar and history board: a panel with
// cut corners, shaded from top to bottom, with a one-unit trim. Drawn by code in
// the clip's own units.

#include <QColor>
#include <QRectF>

class QPainter;

class PanelPlate
{
public:
    struct Look
    {
        QColor top;
        QColor bottom;
        QColor trim;
    };

    // Fills box (edges kept inside by half the trim) with corners cut by corner units.
    static void paint(QPainter* painter, const QRectF& box, qreal corner, const Look& look);

    PanelPlate() = delete;
};
