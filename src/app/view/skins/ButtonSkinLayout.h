#pragma once
// Where a button skin puts its label and icon, as plain functions of sizes, so
// every push-button, radio-button and menu-item skin shares one rule and it can
// be checked from a table.
//
// "left" and "right" lay icon and label side by side; every other placement
// ("top", "bottom", unset) lays them in a column, the label above the icon
// unless it is "top". Centred, the two are placed as one block in the middle of
// the box inside the paddings; not centred, they start at the leading edge. A
// box smaller than its paddings gives both a box of 0 at the paddings' corner.
// Nothing is shortened: a label that does not fit gets the box that is left.
// All values are pixels.

#include <QRectF>
#include <QSizeF>
#include <QString>

struct ButtonSkinLayout
{
    struct Metrics
    {
        qreal gap = 0;
        qreal paddingLeft = 0;
        qreal paddingRight = 0;
        qreal paddingTop = 0;
        qreal paddingBottom = 0;
        // The smallest measured size, whatever the content.
        qreal defaultWidth = 0;
        qreal defaultHeight = 0;
    };

    struct Content
    {
        QString placement; // the "iconPlacement" style, empty when unset
        bool centre = true;
        // The label text is not empty.
        bool hasLabel = false;
        QSizeF labelSize;     // its preferred size (as shown, scale included)
        qreal labelScale = 1; // how much the label is shrunk to fit (not used by the rule)
        bool hasIcon = false;
        QSizeF iconSize; // its preferred size
    };

    struct Measured
    {
        qreal width = 0;
        qreal height = 0;
        qreal minWidth = 0;
        qreal minHeight = 0;
    };

    struct Placed
    {
        QRectF label;
        QRectF icon; // empty without an icon
    };

    static bool isHorizontal(const QString& placement);
    static Measured measure(const Metrics& m, const Content& c);
    // The label's and icon's boxes inside a skin of w x h.
    static Placed layout(const Metrics& m, const Content& c, qreal w, qreal h);
};
