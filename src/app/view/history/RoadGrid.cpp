/*
 * Paints a board's background and its cell lines with no state of its own; bounds() gives the same
 * box that paint() fills.
 */
#include "RoadGrid.h"

#include <QPainter>

namespace {
const QColor kLineColour(0xcc, 0xcc, 0xcc);
const QColor kBoardColour(0xff, 0xff, 0xff);
} // namespace

QRectF RoadGrid::bounds(int columns, int rows, int step)
{
    // The extra pixel holds the closing line: 18 columns of 12 pixels put lines at x = 0 to 216,
    // so the box is 217 wide.
    return QRectF(0, 0, columns * step + 1, rows * step + 1);
}

void RoadGrid::paint(QPainter* painter, int columns, int rows, int step)
{
    const int w = columns * step;
    const int h = rows * step;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRect(0, 0, w + 1, h + 1), kBoardColour);
    painter->setPen(QPen(kLineColour, 0));
    for (int x = 0; x <= w; x += step)
        painter->drawLine(x, 0, x, h);
    for (int y = 0; y <= h; y += step)
        painter->drawLine(0, y, w, y);
    painter->restore();
}
