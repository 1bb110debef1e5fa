/*
 * Draws a tab as a rounded, gradient-filled face whose colours depend on the current frame. The
 * button does not change its frame on a click; its owner selects it with gotoAndStop.
 */
#include "HistoryTabButton.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr qreal kCornerRadius = 6;

struct Face
{
    QColor top;
    QColor bottom;
    QColor rim;
};

Face faceOf(int frame)
{
    if (frame == 2)
        return {QColor(0xd4, 0xee, 0xff), QColor(0x7c, 0xc3, 0xf2), QColor(0x2f, 0x7f, 0xc0)};
    return {QColor(0xe6, 0xf7, 0xd4), QColor(0xa8, 0xd8, 0x8a), QColor(0x5e, 0x94, 0x46)};
}
} // namespace

HistoryTabButton::HistoryTabButton(QGraphicsItem* parent) : rt::MovieClip(parent)
{
    setTotalFrames(FRAMES);
    setNaturalSize(QSizeF(WIDTH, HEIGHT));
    gotoAndStop(1);
}

void HistoryTabButton::paintFrame(QPainter* painter, int frame)
{
    const Face face = faceOf(frame);
    // Half of the 1.5 rim falls outside the path, so insetting by 0.75 keeps the whole rim inside
    // the clip.
    const QRectF box = QRectF(0, 0, WIDTH, HEIGHT).adjusted(0.75, 0.75, -0.75, -0.75);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, face.top);
    fill.setColorAt(1, face.bottom);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(face.rim, 1.5));
    painter->setBrush(fill);
    painter->drawRoundedRect(box, kCornerRadius, kCornerRadius);
    // A thin light line under the top edge gives the face some depth.
    painter->setPen(QPen(QColor(255, 255, 255, 170), 1));
    // Starts and ends one corner radius in, from x 6.75 to 66.25, so the line stays clear of the
    // rounded corners.
    painter->drawLine(QPointF(box.left() + kCornerRadius, box.top() + 1.5),
                      QPointF(box.right() - kCornerRadius, box.top() + 1.5));
    painter->restore();
}
