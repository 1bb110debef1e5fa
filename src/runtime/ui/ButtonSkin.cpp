/*
 * Measures, places and paints what a button shows. News from the host arrives through
 * hostContentChanged, which copies the label text and invalidates both size and layout. measure
 * then adds up text, icon, gap and paddings, and updateDisplayList places the same pieces in the
 * box really given, so the two have to agree on orientation and gap. The state string comes in
 * separately through setCurrentState; by itself it changes opacity and background and asks for no
 * new measuring.
 */
#include "ButtonSkin.h"

#include "Button.h"
#include "LayoutElement.h"
#include "StyleKeys.h"

#include "runtime/display/TextField.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace rt {

namespace {
constexpr qreal kDisabledOpacity = 0.5;
} // namespace

ButtonSkin::ButtonSkin(QGraphicsItem* parent) : UIComponent(parent)
{
    setAcceptedMouseButtons(Qt::NoButton); // the host takes the touches
}

ButtonSkin::~ButtonSkin() = default;

// The host may be set before or after createChildren has made the label. Both paths end in
// hostContentChanged, which copies the text only once label and host exist, so whichever comes
// last fills it in.
void ButtonSkin::setHostComponent(Button* host)
{
    m_host = host;
    hostContentChanged();
}

// The skin's own icon wins over the host's. The result is null when there is neither, and callers
// check for that.
QGraphicsItem* ButtonSkin::iconDisplay() const
{
    if (m_ownIcon)
        return m_ownIcon;
    return m_host ? m_host->icon() : nullptr;
}

void ButtonSkin::setSkinIcon(QGraphicsItem* icon)
{
    if (icon == m_ownIcon)
        return;
    // The member already holds the new icon while the old one is being destroyed, so it does not
    // point at a dying item.
    delete std::exchange(m_ownIcon, icon);
    if (m_ownIcon) {
        m_ownIcon->setParentItem(this);
        m_ownIcon->setAcceptedMouseButtons(Qt::NoButton);
    }
    invalidateSize();
    invalidateDisplayList();
}

void ButtonSkin::createChildren()
{
    m_label = new TextField(this);
    m_label->setObjectName(QStringLiteral("labelDisplay"));
    hostContentChanged();
}

void ButtonSkin::hostContentChanged()
{
    if (m_label && m_host)
        m_label->setText(m_host->label());
    invalidateSize();
    invalidateDisplayList();
}

void ButtonSkin::setCurrentState(const QString& state)
{
    // m_state begins as "up", so a first call with "up" returns here and commitCurrentState does
    // not run for it.
    if (state == m_state)
        return;
    m_state = state;
    // The prefix test covers "disabledAndSelected" as well as "disabled".
    setOpacity(m_state.startsWith(QLatin1String("disabled")) ? kDisabledOpacity : 1.0);
    // Runs after the state and opacity are stored, so an override reads the new state and can
    // still change the opacity.
    commitCurrentState();
    invalidateDisplayList();
}

void ButtonSkin::applyTextStyles()
{
    if (m_label)
        computedStyle().applyText(*m_label);
}

// Example: text 60 x 20, icon 24 x 24, gap 8, all paddings 10. With the icon at the left the size
// is 60 + 24 + 8 + 20 = 112 by 24 + 20 = 44; with the icon on top it is 60 + 20 = 80 by 20 + 24 +
// 8 + 20 = 72.
void ButtonSkin::measure()
{
    // The font has to be on the label before its text is measured.
    applyTextStyles();
    const ComputedStyle& s = computedStyle();
    QGraphicsItem* icon = iconDisplay();
    const bool hasText = m_label && !m_label->text().isEmpty();
    const QSizeF label = hasText || !icon ? (m_label ? m_label->textSizeForWidth(-1) : QSizeF()) : QSizeF();
    const QSizeF iconSize = icon ? LayoutElement::preferredSize(icon) : QSizeF();
    const bool horizontal =
        s.iconPlacement == QLatin1String("left") || s.iconPlacement == QLatin1String("right");
    // The gap counts only when there is something on both sides of it.
    const qreal gap = hasText && icon ? s.gap : 0;
    qreal w, h;
    if (horizontal) {
        w = label.width() + iconSize.width() + gap;
        h = std::max(label.height(), iconSize.height());
    } else {
        w = std::max(label.width(), iconSize.width());
        h = label.height() + iconSize.height() + gap;
    }
    // The defaults are floors for the whole size, paddings included. A missing style reads as 0
    // and so sets no floor.
    setMeasuredSize(
        std::max(s.value(style::measuredDefaultWidth).toReal(), w + s.padding.left() + s.padding.right()),
        std::max(s.value(style::measuredDefaultHeight).toReal(), h + s.padding.top() + s.padding.bottom()));
}

// Applies the text styles again, so that layout does not depend on a measure having run just
// before.
void ButtonSkin::updateDisplayList(qreal w, qreal h)
{
    applyTextStyles();
    layoutContents(w, h);
}

void ButtonSkin::placeItem(QGraphicsItem* item, QPointF p)
{
    // The host's icon is a child of the button, not of the skin, and setPos works in the parent's
    // coordinates, so p is mapped for it.
    item->setPos(item->parentItem() == this || !item->parentItem() ? p : mapToItem(item->parentItem(), p));
}

// Example: w 100, paddings 10, icon 24 wide at the left, gap 8, text 60 wide. The inner width is
// 80, the label is cut to 80 - 24 - 8 = 48, and the cursor starts at 10. The icon goes to x 10 and
// the label to 10 + 24 + 8 = 42, ending at 90, where the right padding begins.
void ButtonSkin::layoutContents(qreal w, qreal h)
{
    if (!m_label)
        return;
    const ComputedStyle& s = computedStyle();
    QGraphicsItem* icon = iconDisplay();
    const QString& placement = s.iconPlacement;
    const bool horizontal = placement == QLatin1String("left") || placement == QLatin1String("right");
    // A placement that is none of the four known words ends up vertical with the icon first, the
    // same as "top".
    const bool iconFirst = placement != QLatin1String("right") && placement != QLatin1String("bottom");
    const QSizeF text = m_label->text().isEmpty() ? QSizeF() : m_label->textSizeForWidth(-1);
    const QSizeF iconSize = icon ? LayoutElement::preferredSize(icon) : QSizeF();
    const qreal gap = !m_label->text().isEmpty() && icon ? s.gap : 0;
    const QMarginsF pad = s.padding;
    const qreal innerW = w - pad.left() - pad.right();
    const qreal innerH = h - pad.top() - pad.bottom();
    // The label gets what the icon leaves; its own clipping handles a text that does not fit.
    const qreal labelW =
        std::min(text.width(), std::max<qreal>(0, horizontal ? innerW - iconSize.width() - gap : innerW));
    const QSizeF labelSize(labelW, text.height());
    // Icon and label follow each other along the main axis, centred across it.
    qreal cursor = horizontal ? pad.left() + (innerW - (labelW + iconSize.width() + gap)) / 2
                              : pad.top() + (innerH - (text.height() + iconSize.height() + gap)) / 2;
    // Only the placed position is rounded; the cursor keeps its fraction, so rounding errors do
    // not add up from one item to the next.
    auto place = [&](QGraphicsItem* item, QSizeF size) {
        if (horizontal) {
            placeItem(item,
                      QPointF(std::round(cursor), std::round(pad.top() + (innerH - size.height()) / 2)));
            cursor += size.width() + gap;
        } else {
            placeItem(item,
                      QPointF(std::round(pad.left() + (innerW - size.width()) / 2), std::round(cursor)));
            cursor += size.height() + gap;
        }
    };
    m_label->setBox(labelSize);
    if (icon && iconFirst)
        place(icon, iconSize);
    place(m_label, labelSize);
    if (icon && !iconFirst)
        place(icon, iconSize);
}

void ButtonSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawBackground(painter, width(), height());
}

void ButtonSkin::drawBackground(QPainter* painter, qreal w, qreal h)
{
    const ComputedStyle& s = computedStyle();
    const QColor base = s.chromeColor;
    const bool down = m_state.startsWith(QLatin1String("down"));
    // The corner is at least an eighth of the height: at h 80 a cornerRadius of 4 becomes 10.
    const qreal radius = std::max(s.cornerRadius, h / 8);
    // An edge is drawn even with a borderWeight of 0.
    const qreal edge = std::max<qreal>(1, s.borderWeight);
    QLinearGradient g(0, 0, 0, h);
    // Pressed runs from dark at the top to less dark below; otherwise the top is lit and fades to
    // the plain colour.
    if (down) {
        g.setColorAt(0, base.darker(150));
        g.setColorAt(1, base.darker(115));
    } else {
        g.setColorAt(0, base.lighter(135));
        g.setColorAt(1, base);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(base.darker(170), edge));
    painter->setBrush(g);
    // A pen is centred on its path, so the path is inset by half the edge to keep the stroke
    // inside the box.
    painter->drawRoundedRect(QRectF(edge / 2, edge / 2, w - edge, h - edge), radius, radius);
    if (m_state.endsWith(QLatin1String("Selected"))) {
        // A ring three edges wide, just inside the edge.
        const qreal ring = 3 * edge;
        // With an edge of 1 the ring is 3 wide on a path inset by 2.5, so it covers 1 to 4 and
        // touches the edge without overlapping it.
        painter->setPen(QPen(s.symbolColor, ring));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(
            QRectF(edge + ring / 2, edge + ring / 2, w - 2 * edge - ring, h - 2 * edge - ring), radius,
            radius);
    }
    painter->restore();
}

} // namespace rt
