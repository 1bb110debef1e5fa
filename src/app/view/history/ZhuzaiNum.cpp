/*
 * Draws a bead whose look is held entirely in the frame number. setData() maps a record to a frame
 * and goes there, and paintFrame() splits that frame back into a winner's colour and a pair
 * marker.
 */
#include "ZhuzaiNum.h"

#include "CellFrames.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr int kFramesPerWinner = 4;
constexpr qreal kDotSize = 9;

QColor beadColour(int group)
{
    switch (group) {
    case 0:
        return QColor(0x00, 0x33, 0x99); // player
    case 1:
        return QColor(0xcc, 0x00, 0x00); // banker
    default:
        return QColor(0x99, 0x66, 0x00); // tie
    }
}

void drawDot(QPainter* painter, const QRectF& box, const QColor& colour)
{
    painter->setPen(QPen(Qt::white, 1.5));
    painter->setBrush(colour);
    painter->drawEllipse(box);
}
} // namespace

ZhuzaiNum::ZhuzaiNum(QGraphicsItem* parent)
    : BaseNum(CellFrames::ZHUZAI_FRAMES, QSizeF(BEAD_SIZE, BEAD_SIZE), CELL_STEP, parent)
{}

void ZhuzaiNum::setData(const Record& record)
{
    BaseNum::setData(record);
    gotoAndStop(CellFrames::zhuzai(record));
}

void ZhuzaiNum::paintFrame(QPainter* painter, int frame)
{
    // Frames count from 1, hence the - 1. Frame 7 gives group 6 / 4 = 1 and marker 6 % 4 = 2: a
    // banker bead with the player pair's dot.
    const int group = (frame - 1) / kFramesPerWinner;
    const int marker = (frame - 1) % kFramesPerWinner; // 0 none, 1 banker pair, 2 player pair, 3 both
    const QColor base = beadColour(group);
    const QRectF bead(1, 1, BEAD_SIZE - 2, BEAD_SIZE - 2);

    // The focal point lies 4 left of and 5 above the centre, so the light spot sits at the upper
    // left.
    QRadialGradient body(bead.center(), BEAD_SIZE / 2, bead.center() + QPointF(-4, -5));
    body.setColorAt(0, base.lighter(150));
    body.setColorAt(0.7, base);
    body.setColorAt(1, base.darker(160));
    painter->setPen(QPen(base.darker(200), 1));
    painter->setBrush(body);
    painter->drawEllipse(bead);

    // Glossy highlight across the upper half.
    const QRectF gloss(bead.left() + 6, bead.top() + 2.5, bead.width() - 12, bead.height() * 0.42);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 200));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(shine);
    painter->drawEllipse(gloss);

    // The dots come last so that they lie over the gloss. The second mirrors the first: one spans
    // 1 to 10, the other 22 to 31 on both axes.
    if (marker == 1 || marker == 3)
        drawDot(painter, QRectF(1, 1, kDotSize, kDotSize), QColor(0xcc, 0x00, 0x00));
    if (marker == 2 || marker == 3)
        drawDot(painter, QRectF(BEAD_SIZE - 1 - kDotSize, BEAD_SIZE - 1 - kDotSize, kDotSize, kDotSize),
                QColor(0x00, 0x00, 0xff));
}
