/*
 * Places elements in a grid whose cell size comes from the elements' preferred sizes. measure
 * proposes a natural size before the width is known; measureHeightForWidth and updateDisplayList
 * then both take their column count from columnsAt, so the height asked for fits the rows placed
 * at that width. Nothing is cached but the column count of the last layout.
 */
#include "TileGroup.h"

#include "LayoutElement.h"
#include "StyleKeys.h"

#include <cmath>

namespace rt {

TileGroup::TileGroup(QGraphicsItem* parent) : Group(parent) {}

TileGroup::~TileGroup() = default;

void TileGroup::setRequestedColumnCount(int n)
{
    // Negative counts become 0, which means as many columns as fit.
    m_columns = std::max(0, n);
    invalidateSize();
    invalidateDisplayList();
}

void TileGroup::setHorizontalGap(qreal px)
{
    setStyle(style::horizontalGap, px);
}

void TileGroup::setVerticalGap(qreal px)
{
    setStyle(style::verticalGap, px);
}

QSizeF TileGroup::cellSize() const
{
    QSizeF cell;
    // Width and height grow separately: elements of 30x10 and 20x40 give a cell of 30x40.
    for (QGraphicsItem* item : layoutElements())
        cell = cell.expandedTo(LayoutElement::preferredSize(item));
    return cell;
}

void TileGroup::measure()
{
    const int n = int(layoutElements().size());
    const QSizeF cell = cellSize();
    const int requested = requestedColumnCount();
    // Without a request all elements go in one row. A request above the element count is cut to
    // it, so no empty columns are measured.
    const int cols = std::max(1, std::min(n, requested > 0 ? requested : n));
    // Rounds up: 7 elements in 3 columns need 3 rows.
    const int rows = n ? (n + cols - 1) / cols : 0;
    setMeasuredSize(paddingLeft() + paddingRight() + cols * cell.width() + (cols - 1) * horizontalGap(),
                    paddingTop() + paddingBottom() + rows * cell.height() +
                        std::max(0, rows - 1) * verticalGap());
}

int TileGroup::columnsAt(qreal w) const
{
    // Read through the virtual method, not m_columns, so a subclass can supply the count.
    const int requested = requestedColumnCount();
    int cols = requested;
    if (cols <= 0) {
        const qreal cellW = cellSize().width();
        const qreal innerW = w - paddingLeft() - paddingRight();
        // N cells have N - 1 gaps, so one gap is added to the width before dividing: 162 px with
        // 50 px cells and a gap of 6 gives 168 / 56 = 3.
        cols = cellW > 0 ? int((innerW + horizontalGap()) / (cellW + horizontalGap())) : 1;
    }
    // At least 1, since callers divide by this count.
    return std::max(1, std::min(cols, int(layoutElements().size())));
}

qreal TileGroup::measureHeightForWidth(qreal w) const
{
    const int n = int(layoutElements().size());
    const int rows = n ? (n + columnsAt(w) - 1) / columnsAt(w) : 0;
    return paddingTop() + paddingBottom() + rows * cellSize().height() +
           std::max(0, rows - 1) * verticalGap();
}

void TileGroup::updateDisplayList(qreal w, qreal)
{
    const QList<QGraphicsItem*> items = layoutElements();
    const qreal innerW = w - paddingLeft() - paddingRight();
    const qreal hGap = horizontalGap(), vGap = verticalGap();
    const int requested = requestedColumnCount();
    const int cols = columnsAt(w);
    m_actualColumns = cols;
    // Justified cells share the whole width.
    QSizeF cell = cellSize();
    // Divides by the requested count, not the columns in use, so two elements with three requested
    // still get a third each. Cells never become narrower than the widest element.
    if (horizontalAlign() == HAlign::Justify && requested > 0)
        cell.setWidth(std::max(cell.width(), (innerW - (requested - 1) * hGap) / requested));
    for (int i = 0; i < items.size(); ++i) {
        const int col = i % cols;
        const int row = i / cols;
        const qreal cx = paddingLeft() + col * (cell.width() + hGap);
        const qreal cy = paddingTop() + row * (cell.height() + vGap);
        QSizeF s = LayoutElement::preferredSize(items[i]);
        // Only components are stretched; plain graphics items keep their preferred size.
        if (qgraphicsitem_cast<UIComponent*>(items[i])) {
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
        // Only the position is rounded to whole pixels; the size may stay fractional.
        LayoutElement::setGeometry(items[i], std::round(x), std::round(y), s.width(), s.height());
    }
}

} // namespace rt
