/*
 * Lays the menu's items out in rows and paints the panel behind them. The height for a given width
 * and the placing of the items both rest on rowsAt and cellWidth, so the two agree. When a state
 * change completes, the opacity is set from the state, but only if no animation is running and the
 * state is an open one.
 */
#include "ViewMeunSkin.h"

#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/ViewMenu.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

ViewMeunSkin::ViewMeunSkin(QGraphicsItem* parent) : rt::ViewMenuSkin(parent)
{
    // A change made at once (into or out of a disabled state, a turn) ends here too.
    addEventListener(STATE_CHANGE_COMPLETE, this, [this](rt::Event&) {
        if (!isAnimating() && isOpenState(currentState()))
            setOpacity(stateAlpha(currentState()));
    });
}

ViewMeunSkin::~ViewMeunSkin() = default;

qreal ViewMeunSkin::stateAlpha(const QString& state)
{
    return state.startsWith(QLatin1String("disabled")) ? kDisabledAlpha : 1.0;
}

qreal ViewMeunSkin::cellWidth(qreal w, int itemsInRow) const
{
    const qreal inner = w - paddingLeft() - paddingRight();
    // Three items in an inner width of 320 with gaps of 10 get (320 - 20) / 3 = 100 each. A width
    // too small for the gaps gives 0, not a negative cell.
    return std::max<qreal>(0, (inner - (itemsInRow - 1) * horizontalGap()) / std::max(1, itemsInRow));
}

std::pair<int, qreal> ViewMeunSkin::rowsAt(qreal w) const
{
    const QList<QGraphicsItem*> items = layoutElements();
    const int cols = requestedColumnCount();
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows. The column count must be at least
    // 1.
    const int rows = items.isEmpty() ? 0 : int((items.size() + cols - 1) / cols);
    qreal rowH = 0;
    for (int i = 0; i < items.size(); ++i) {
        // In that case item 6 is alone in its row, 7 - 2 * 3 = 1, and is measured at the whole
        // inner width, since its height may depend on its width.
        const int inRow = std::min(cols, int(items.size()) - (i / cols) * cols);
        rowH = std::max(rowH, rt::LayoutElement::heightForWidth(items[i], cellWidth(w, inRow)));
    }
    return {rows, rowH};
}

void ViewMeunSkin::measure()
{
    // The panel spans the menu's whole width. Its measured height is a fixed figure; the menu lays
    // the panel out at the height its rows need at that width (measureHeightForWidth).
    qreal w = hostComponent() ? hostComponent()->width() : 0;
    // Without a host width, the panel is made wide enough for every column to hold the widest
    // item.
    if (w <= 0) {
        qreal cellW = 0;
        for (QGraphicsItem* item : layoutElements())
            cellW = std::max(cellW, rt::LayoutElement::preferredSize(item).width());
        const int cols = requestedColumnCount();
        w = paddingLeft() + paddingRight() + cols * cellW + (cols - 1) * horizontalGap();
    }
    setMeasuredSize(w, kMeasuredHeightPx);
}

qreal ViewMeunSkin::measureHeightForWidth(qreal w) const
{
    const auto [rows, rowH] = rowsAt(w);
    // An empty menu is as high as its paddings; the max keeps its gap count from being -1.
    return paddingTop() + paddingBottom() + rows * rowH + std::max(0, rows - 1) * verticalGap();
}

void ViewMeunSkin::updateDisplayList(qreal w, qreal)
{
    const QList<QGraphicsItem*> items = layoutElements();
    const int cols = requestedColumnCount();
    const qreal rowH = rowsAt(w).second;
    for (int i = 0; i < items.size(); ++i) {
        const int row = i / cols;
        const int inRow = std::min(cols, int(items.size()) - row * cols);
        const qreal cellW = cellWidth(w, inRow);
        const qreal x = paddingLeft() + (i % cols) * (cellW + horizontalGap());
        const qreal y = paddingTop() + row * (rowH + verticalGap());
        rt::LayoutElement::setGeometry(items[i], std::round(x), std::round(y), std::round(cellW), rowH);
    }
}

void ViewMeunSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const qreal inset = getStyle(CHROME_INSET).toReal();
    // The sides and bottom lie 1 px in, half the pen's width, so the rim's outer edge meets the
    // item's bounds there.
    const QRectF box = QRectF(1, inset, width() - 2, height() - inset - 1);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    // The colour constants carry no alpha bits; fromRgb ignores alpha and gives opaque colours.
    fill.setColorAt(0, QColor::fromRgb(kFillTop));
    fill.setColorAt(1, QColor::fromRgb(kFillBottom));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor::fromRgb(kStroke), kStrokePx));
    painter->setBrush(fill);
    painter->drawRoundedRect(box, kCornerRadius, kCornerRadius);
    painter->restore();
}
