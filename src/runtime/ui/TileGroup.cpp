#include "TileGroup.h"

#include <cmath>

namespace rt {

TileGroup::TileGroup(QGraphicsItem* parent) : Group(parent) {}

TileGroup::~TileGroup() = default;

QStringList TileGroup::typeChain() const
{
    return QStringList{QStringLiteral("TileGroup")} + Group::typeChain();
}

void TileGroup::setRequestedColumnCount(int n)
{
    m_columns = std::max(0, n);
    invalidateSize();
    invalidateDisplayList();
}

void TileGroup::setHorizontalGap(qreal px)
{
    m_hGap = px;
    invalidateSize();
    invalidateDisplayList();
}

void TileGroup::setVerticalGap(qreal px)
{
    m_vGap = px;
    invalidateSize();
    invalidateDisplayList();
}

QSizeF TileGroup::cellSize() const
{
    QSizeF cell;
    for (QGraphicsItem* item : layoutElements())
        cell = cell.expandedTo(elementPreferredSize(item));
    return cell;
}

void TileGroup::measure()
{
    const int n = int(layoutElements().size());
    const QSizeF cell = cellSize();
    const int cols = std::max(1, std::min(n, m_columns > 0 ? m_columns : n));
    const int rows = n ? (n + cols - 1) / cols : 0;
    setMeasuredSize(paddingLeft() + paddingRight() + cols * cell.width() + (cols - 1) * m_hGap,
                    paddingTop() + paddingBottom() + rows * cell.height() + std::max(0, rows - 1) * m_vGap);
}

void TileGroup::updateDisplayList(qreal w, qreal)
{
    const QList<QGraphicsItem*> items = layoutElements();
    const QSizeF natural = cellSize();
    const qreal innerW = w - paddingLeft() - paddingRight();
    int cols = m_columns;
    if (cols <= 0)
        cols = natural.width() > 0 ? int((innerW + m_hGap) / (natural.width() + m_hGap)) : 1;
    cols = std::max(1, std::min(cols, int(items.size())));
    m_actualColumns = cols;
    // Justified cells share the whole width.
    QSizeF cell = cellSize();
    if (horizontalAlign() == HAlign::Justify && m_columns > 0)
        cell.setWidth(std::max(cell.width(), (innerW - (m_columns - 1) * m_hGap) / m_columns));
    for (int i = 0; i < items.size(); ++i) {
        const int col = i % cols;
        const int row = i / cols;
        const qreal cx = paddingLeft() + col * (cell.width() + m_hGap);
        const qreal cy = paddingTop() + row * (cell.height() + m_vGap);
        QSizeF s = elementPreferredSize(items[i]);
        if (dynamic_cast<UIComponent*>(items[i])) {
            if (horizontalAlign() == HAlign::Justify)
                s.setWidth(cell.width());
            if (verticalAlign() == VAlign::Justify)
                s.setHeight(cell.height());
        }
        qreal x = cx, y = cy;
        if (horizontalAlign() == HAlign::Center)
            x += (cell.width() - s.width()) / 2;
        else if (horizontalAlign() == HAlign::Right)
            x += cell.width() - s.width();
        if (verticalAlign() == VAlign::Middle)
            y += (cell.height() - s.height()) / 2;
        else if (verticalAlign() == VAlign::Bottom)
            y += cell.height() - s.height();
        setElementGeometry(items[i], std::round(x), std::round(y), s.width(), s.height());
    }
}

} // namespace rt
