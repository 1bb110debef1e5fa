/*
 * Draws a two-frame button face and switches frames as the mouse goes down and up. The constructor
 * fixes the size and the face; paintFrame then works from these and the frame number alone, so a
 * press needs no state beyond the current frame. The press and release handlers change the frame
 * first and then hand the event to MovieClip, while sceneEvent covers a press that ends without a
 * release.
 */
#include "BetBarButton.h"

#include <QCursor>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr qreal kRadius = 6;
constexpr qreal kRimWidth = 1.5;
constexpr qreal kPressedShift = 1;
constexpr qreal kWellInset = 5;
constexpr qreal kWellTop = 4;
constexpr qreal kWellHeight = 17;
const QColor kWell(0x0a, 0x16, 0x26, 150);
const QColor kPressedShade(0x11, 0x11, 0x11, 70);
const QColor kGloss(0xff, 0xff, 0xff, 40);
} // namespace

BetBarButton::BetBarButton(const QSizeF& size, const Face& face, QGraphicsItem* parent)
    : rt::MovieClip(parent), m_face(face)
{
    setTotalFrames(2);
    setNaturalSize(size);
    gotoAndStop(kUpFrame);
    setCursor(Qt::PointingHandCursor);
}

BetBarButton::~BetBarButton() = default;

void BetBarButton::paintFrame(QPainter* painter, int frame)
{
    const bool down = frame == kDownFrame;
    const QSizeF size = naturalSize();
    const qreal half = kRimWidth / 2;
    // The rim is stroked centred on the plate's edge, hence the inset of half its width, and one
    // unit stays free below for the pressed shift. At a height of 40 the plate ends at 38.25 when
    // up and at 39.25 when down, where the rim just reaches 40.
    QRectF plate(half, half, size.width() - kRimWidth, size.height() - kRimWidth - kPressedShift);
    if (down)
        plate.translate(0, kPressedShift);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, m_face.top);
    fill.setColorAt(1, m_face.bottom);
    painter->setPen(QPen(m_face.rim, kRimWidth));
    painter->setBrush(fill);
    painter->drawRoundedRect(plate, kRadius, kRadius);

    // A soft gloss over the upper half.
    const QRectF gloss = plate.adjusted(kRimWidth, kRimWidth, -kRimWidth, -plate.height() / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kGloss);
    painter->drawRoundedRect(gloss, kRadius - 2, kRadius - 2);

    if (m_face.well) {
        const QRectF well(plate.left() + kWellInset, plate.top() + kWellTop, plate.width() - 2 * kWellInset,
                          kWellHeight);
        painter->setBrush(kWell);
        painter->drawRoundedRect(well, kWellHeight / 2, kWellHeight / 2);
    }
    // Painted last, so that the shade darkens the gloss and the well together with the plate.
    if (down) {
        painter->setBrush(kPressedShade);
        painter->drawRoundedRect(plate, kRadius, kRadius);
    }
    painter->restore();
}

void BetBarButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    gotoAndStop(kDownFrame);
    rt::MovieClip::mousePressEvent(event);
}

void BetBarButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    gotoAndStop(kUpFrame);
    rt::MovieClip::mouseReleaseEvent(event);
}

bool BetBarButton::sceneEvent(QEvent* event)
{
    // A press taken away (the bar switched off, a scroller) must not stay pressed.
    if (event->type() == QEvent::UngrabMouse)
        gotoAndStop(kUpFrame);
    return rt::MovieClip::sceneEvent(event);
}
