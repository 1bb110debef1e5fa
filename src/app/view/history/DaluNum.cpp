/*
 * Turns a hand into a frame and draws that frame. Painting works from the frame number alone,
 * decoding winner and point through CellFrames, so a cell shows a new hand only after setData has
 * chosen its frame.
 */
#include "DaluNum.h"

#include "CellFrames.h"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr qreal kDiscDiameter = 20;
constexpr qreal kDiscTop = 2;
constexpr qreal kNumeralPx = 13;

struct DiscColours
{
    QColor centre;
    QColor edge;
};

DiscColours coloursOf(int winner)
{
    switch (winner) {
    case 1:
        return {QColor(0x00, 0x57, 0xb1), QColor(0x00, 0x1b, 0x52)};
    case 2:
        return {QColor(0xff, 0x00, 0x00), QColor(0x00, 0x00, 0x00)};
    default:
        return {QColor(0xe3, 0xdc, 0x00), QColor(0x99, 0x86, 0x00)};
    }
}
} // namespace

// The natural size is 20 by 22: the disc's diameter plus the 2 pixels left free above it.
DaluNum::DaluNum(QGraphicsItem* parent)
    : BaseNum(CellFrames::DALU_FRAMES, QSizeF(kDiscDiameter, kDiscTop + kDiscDiameter), CELL_STEP, parent)
{}

void DaluNum::setData(const Record& record)
{
    BaseNum::setData(record);
    gotoAndStop(CellFrames::dalu(record));
}

void DaluNum::paintFrame(QPainter* painter, int frame)
{
    const QRectF disc(0, kDiscTop, kDiscDiameter, kDiscDiameter);
    const DiscColours c = coloursOf(CellFrames::daluWinner(frame));
    // The edge colour only shows in the outer ring, so the disc reads as a lit sphere.
    QRadialGradient shade(disc.center(), kDiscDiameter / 2, disc.center() - QPointF(2.5, 2.5));
    // The gradient's focal point sits 2.5 pixels up and left of the centre, so this lighter tone
    // forms an off-centre highlight.
    shade.setColorAt(0, c.centre.lighter(125));
    shade.setColorAt(0.55, c.centre);
    shade.setColorAt(1, c.edge);
    painter->setPen(Qt::NoPen);
    painter->setBrush(shade);
    painter->drawEllipse(disc);

    const int point = CellFrames::daluPoint(frame);
    // Frames 31 to 33 have no numeral and end here as a bare disc.
    if (point < 0)
        return;
    QFont font = painter->font();
    font.setPixelSize(int(kNumeralPx));
    font.setBold(true);
    painter->setFont(font);
    // The disc was drawn with no pen, and text needs one to appear.
    painter->setPen(Qt::white);
    painter->drawText(disc, Qt::AlignCenter, QString::number(point));
}
