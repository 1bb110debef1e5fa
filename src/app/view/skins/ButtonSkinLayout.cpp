/*
 * Works out a button's size from its label, icon, paddings and gap, and then the label and icon
 * boxes for the size it is really given. Both steps use only their arguments and keep no state.
 * They agree only if the caller passes the same metrics to both and a content made for the width
 * in question.
 */
#include "ButtonSkinLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLeft = QStringLiteral("left");
const QString kRight = QStringLiteral("right");
const QString kTop = QStringLiteral("top");
const QString kBottom = QStringLiteral("bottom");

// Half up, as the positions are rounded everywhere in the skins.
qreal roundHalfUp(qreal v)
{
    // Differs from std::round below zero: -2.5 becomes -2, not -3.
    return std::floor(v + 0.5);
}

} // namespace

bool ButtonSkinLayout::isHorizontal(const QString& placement)
{
    return placement == kLeft || placement == kRight;
}

// For example, a 60 x 20 label beside a 24 x 24 icon, with paddings of 10 and a gap of 5, needs
// 109 x 44. A default size of 48 x 65 raises that to 109 x 65, while the minimum stays 44 x 44.
ButtonSkinLayout::Measured ButtonSkinLayout::measure(const Metrics& m, const Content& c)
{
    // With neither text nor icon, labelSize still counts, so the caller's measured size of the
    // empty label is kept.
    const QSizeF label = c.hasLabel || !c.hasIcon ? c.labelSize : QSizeF(0, 0);
    const QSizeF icon = c.hasIcon ? c.iconSize : QSizeF(0, 0);
    qreal w = m.paddingLeft + m.paddingRight;
    qreal h = 0;
    qreal bottom = m.paddingBottom;
    if (isHorizontal(c.placement)) {
        w += label.width() + icon.width();
        if (label.width() != 0 && icon.width() != 0)
            w += m.gap;
        h = std::max(label.height(), icon.height());
    } else {
        w += std::max(label.width(), icon.width());
        h = label.height() + icon.height();
        if (label.height() != 0 && icon.height() != 0) {
            // Only an icon below the label refuses a negative gap; otherwise such a gap pulls the
            // two together.
            if (c.placement == kBottom) {
                h += std::max<qreal>(0, m.gap);
            } else {
                h += m.gap;
                bottom = std::max<qreal>(m.paddingBottom, 0);
            }
        }
    }
    h += m.paddingTop + bottom;
    // The minimum is a square of the content's height, also for wide buttons.
    return {std::max(w, m.defaultWidth), std::max(h, m.defaultHeight), h, h};
}

ButtonSkinLayout::Placed ButtonSkinLayout::layout(const Metrics& m, const Content& c, qreal w, qreal h)
{
    const QSizeF label = c.hasLabel ? c.labelSize : QSizeF(0, 0);
    const QSizeF icon = c.hasIcon ? c.iconSize : QSizeF(0, 0);
    qreal gap = c.hasIcon && c.hasLabel ? m.gap : 0;
    const qreal bottom = c.placement == kTop ? std::max<qreal>(m.paddingBottom, 0) : m.paddingBottom;
    // From here on, positions are relative to the area inside the paddings, which are added back
    // only in the final boxes. The clamp keeps a button smaller than its paddings from giving
    // negative sizes.
    const qreal viewW = std::max<qreal>(w - m.paddingLeft - m.paddingRight, 0);
    const qreal viewH = std::max<qreal>(h - m.paddingTop - bottom, 0);
    const qreal iconW = std::min(icon.width(), viewW);
    const qreal iconH = std::min(icon.height(), viewH);

    qreal labelW = 0;
    qreal labelH = std::min(viewH, label.height());
    qreal labelX = 0;
    qreal labelY = (viewH - labelH) / 2;
    qreal iconX = 0;
    qreal iconY = 0;

    if (isHorizontal(c.placement)) {
        // The icon takes its width first and the label gets the rest. In a view 100 wide, an icon
        // of 24 and a gap of 5 leave up to 71; a label of 60 fits, and centring starts the block
        // at 5.5.
        labelW = std::max<qreal>(std::min(viewW - iconW - gap, label.width()), 0);
        const qreal start = c.centre ? (viewW - labelW - iconW - gap) / 2 : 0;
        if (c.placement == kLeft) {
            iconX = start;
            labelX = start + iconW + gap;
        } else {
            labelX = start;
            iconX = start + labelW + gap;
        }
        iconY = (viewH - iconH) / 2;
        // A label taller than the view may reach into the bottom padding.
        if (labelH < label.height())
            labelH = std::max(std::min(h - m.paddingTop - labelY, label.height()), labelH);
    } else if (iconH == 0) {
        // Nothing to stack, so the label keeps the centred y from above and spans the view.
        labelW = viewW;
    } else {
        // Here too the icon keeps its height and the label gives way.
        labelH = std::min(std::max<qreal>(viewH - iconH - gap, 0), label.height());
        if (c.hasLabel && c.placement == kBottom)
            gap = std::max<qreal>(gap, 0);
        qreal start = 0;
        if (c.centre) {
            start = (viewH - labelH - iconH - gap) / 2;
            labelW = viewW;
        } else {
            labelW = std::min(label.width(), viewW);
            labelX = (viewW - labelW) / 2;
        }
        iconX = (viewW - iconW) / 2;
        const qreal free = viewH - labelH - gap;
        if (c.placement == kTop) {
            if (c.centre) {
                iconY = start;
                labelY = start + gap + iconH;
            } else {
                labelY = viewH - labelH;
                // Centres the icon between the button's top edge and the label, then subtracts the
                // padding to return to view positions. With a top padding of 10, a view height of
                // 80, a label of 20 and an icon of 24, that is (90 - 20 - 24) / 2 - 10 = 13. An
                // icon too tall for the free space starts at 0.
                iconY = icon.height() >= free
                            ? 0
                            : (m.paddingTop + free + gap - icon.height()) / 2 - m.paddingTop;
            }
        } else if (c.centre) {
            labelY = start;
            iconY = start + labelH + gap;
        } else {
            labelY = 0;
            // The mirror case: the icon is centred between the label and the button's bottom edge,
            // or rests on the view's bottom if it is too tall.
            iconY =
                icon.height() >= free ? viewH - iconH : (free + bottom + gap - icon.height()) / 2 + labelH;
        }
    }

    // Negative offsets are held at 0, so oversized content starts at the padding instead of before
    // it.
    Placed placed;
    // The label's y alone is floored, the rest rounded half up.
    placed.label = QRectF(m.paddingLeft + std::max<qreal>(0, roundHalfUp(labelX)),
                          m.paddingTop + std::max<qreal>(0, std::floor(labelY)), labelW, labelH);
    if (c.hasIcon)
        placed.icon = QRectF(m.paddingLeft + std::max<qreal>(0, roundHalfUp(iconX)),
                             m.paddingTop + std::max<qreal>(0, roundHalfUp(iconY)), iconW, iconH);
    return placed;
}
