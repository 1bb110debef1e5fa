/*
 * Paints a number as stroked lines instead of using a font. digitPath describes each digit in a
 * small cell, digitPaths keeps the ten results, and paintFrame turns the frame into a number,
 * scales and centres its digits, and strokes them twice, first as a dark edge and then in colour.
 */
#include "CountDownDigits.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// Each digit is a centre line in a cell kCellW x kCellH, stroked with round ends.
constexpr qreal kCellW = 10;
constexpr qreal kCellH = 16;
// From one digit's left edge to the next: the 10-wide cell and a gap of 1.6.
constexpr qreal kAdvance = 11.6;
// The centre lines run from y 1.3 to 14.7, so half the stroke, 1.25, on either side keeps the
// coloured digit within the cell's height of 16.
constexpr qreal kStroke = 2.5;
const QColor kDigits(0xffd21f);
const QColor kUrgent(0xff4a3d);
const QColor kEdge(0x0a1626);

// The path holds centre lines in cell units, with y pointing down; a d outside 0 to 9 gives an
// empty path.
QPainterPath digitPath(int d)
{
    QPainterPath p;
    switch (d) {
    case 0:
        p.addEllipse(QPointF(5, 8), 3.7, 6.7);
        break;
    case 1:
        p.moveTo(2.8, 3.6);
        p.lineTo(5.8, 1.3);
        p.lineTo(5.8, 14.7);
        break;
    case 2:
        p.moveTo(1.8, 4.6);
        p.cubicTo(1.8, 2.4, 3.3, 1.3, 5, 1.3);
        p.cubicTo(6.9, 1.3, 8.2, 2.6, 8.2, 4.5);
        p.cubicTo(8.2, 6.4, 6.8, 7.6, 5.2, 9.1);
        p.lineTo(1.8, 14.7);
        p.lineTo(8.4, 14.7);
        break;
    case 3:
        p.moveTo(2, 2.6);
        p.cubicTo(2.8, 1.7, 3.9, 1.3, 5, 1.3);
        p.cubicTo(6.9, 1.3, 8, 2.5, 8, 4.2);
        p.cubicTo(8, 6.1, 6.6, 7.4, 4.4, 7.4);
        p.cubicTo(6.8, 7.4, 8.4, 8.8, 8.4, 10.9);
        p.cubicTo(8.4, 13.3, 6.8, 14.7, 4.9, 14.7);
        p.cubicTo(3.6, 14.7, 2.4, 14.2, 1.6, 13.3);
        break;
    case 4:
        p.moveTo(6.8, 14.7);
        p.lineTo(6.8, 1.3);
        p.lineTo(1.4, 10.6);
        p.lineTo(8.8, 10.6);
        break;
    case 5:
        p.moveTo(8, 1.3);
        p.lineTo(2.6, 1.3);
        p.lineTo(2, 7.2);
        p.cubicTo(2.8, 6.5, 3.9, 6.2, 5, 6.2);
        p.cubicTo(7.1, 6.2, 8.5, 7.8, 8.5, 10.3);
        p.cubicTo(8.5, 13, 6.9, 14.7, 4.8, 14.7);
        p.cubicTo(3.5, 14.7, 2.3, 14.2, 1.5, 13.3);
        break;
    case 6:
    case 9:
        p.moveTo(7.6, 2.2);
        p.cubicTo(6.9, 1.6, 6, 1.3, 5.1, 1.3);
        p.cubicTo(2.9, 1.3, 1.6, 3.9, 1.6, 8.3);
        p.cubicTo(1.6, 12.6, 3, 14.7, 5.1, 14.7);
        p.cubicTo(7.1, 14.7, 8.5, 13, 8.5, 10.5);
        p.cubicTo(8.5, 8.1, 7.1, 6.5, 5.1, 6.5);
        p.cubicTo(3.5, 6.5, 2.2, 7.5, 1.6, 9);
        // The turn maps (x, y) to (10 - x, 16 - y), which keeps the digit in its cell: the start
        // (7.6, 2.2) moves to (2.4, 13.8).
        if (d == 9) // a six turned over
            p = QTransform().translate(kCellW, kCellH).rotate(180).map(p);
        break;
    case 7:
        p.moveTo(1.5, 1.3);
        p.lineTo(8.5, 1.3);
        p.lineTo(4, 14.7);
        break;
    case 8:
        // The upper loop ends at y 7.5 and the lower begins at 7.1, so their strokes merge at the
        // waist.
        p.addEllipse(QPointF(5, 4.4), 3.1, 3.1);
        p.addEllipse(QPointF(5, 10.9), 3.6, 3.8);
        break;
    default:
        break;
    }
    return p;
}

// Indexed by the digit itself. Built on the first call and then shared by all clips, so a repaint
// only copies and shifts paths.
const std::array<QPainterPath, 10>& digitPaths()
{
    static const std::array<QPainterPath, 10> paths = [] {
        std::array<QPainterPath, 10> out;
        for (int d = 0; d < 10; ++d)
            out[size_t(d)] = digitPath(d);
        return out;
    }();
    return paths;
}

} // namespace

CountDownDigits::CountDownDigits(QGraphicsItem* parent) : rt::MovieClip(parent)
{
    setObjectName(QStringLiteral("_mc"));
    setTotalFrames(kFrames);
    setNaturalSize(QSizeF(kSizePx, kSizePx));
    setMouseEnabled(false);
    // Drawn again only when the number changes, not for every video frame under it.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

CountDownDigits::~CountDownDigits() = default;

void CountDownDigits::paintFrame(QPainter* painter, int frame)
{
    // Frames count from 1 and numbers from 0, so frame 16 shows 15. The frame must be at least 1:
    // a minus sign has no digit value to index the paths with.
    const int n = frame - 1;
    const QString text = QString::number(n);
    const int count = int(text.size());
    // Height of the digits in the clip: large for one or two, smaller for three.
    const qreal height = count < 3 ? 28 : 21;
    const qreal k = height / kCellH;
    // The last digit adds a cell, not an advance. For 15, k is 28 / 16 = 1.75 and the width (11.6
    // + 10) * 1.75 = 37.8; three digits at height 21 take 33.2 * 1.3125, about 43.6.
    const qreal width = ((count - 1) * kAdvance + kCellW) * k;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Translated before scaling, so the centring offset is in clip units; after the scale,
    // everything is drawn in cell units.
    painter->translate((kSizePx - width) / 2, (kSizePx - height) / 2);
    painter->scale(k, k);
    // One path for the whole number, so that every dark edge is drawn before any coloured line,
    // also between neighbouring digits.
    QPainterPath all;
    for (int i = 0; i < count; ++i)
        all.addPath(digitPaths()[size_t(text.at(i).digitValue())].translated(i * kAdvance, 0));
    // With a brush the shapes would be filled, not just outlined.
    painter->setBrush(Qt::NoBrush);
    // A dark edge first, so the digits read over any picture.
    painter->setPen(QPen(kEdge, kStroke + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(all);
    // The edge pen is 1.6 wider, so 0.8 of it stays visible on each side of this stroke. The
    // urgent colour starts below kUrgentBelow; the limit itself still has the normal one.
    painter->setPen(
        QPen(n < kUrgentBelow ? kUrgent : kDigits, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(all);
    painter->restore();
}
