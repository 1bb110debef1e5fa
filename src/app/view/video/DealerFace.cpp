#include "DealerFace.h"

#include "DealerArt.h"
#include "DealerTimeline.h"

#include <QPainter>

namespace {
// The part of the dealer symbol the head covers, tilted in a laugh included.
const QRectF kHeadBox(156, 14, 88, 96);
} // namespace

DealerFace::DealerFace(QGraphicsItem* parent) : rt::MovieClip(parent)
{
    setObjectName(QStringLiteral("face_mc"));
    setPos(kHeadBox.topLeft());
    setNaturalSize(kHeadBox.size());
    setTotalFrames(DealerTimeline::kFaceFrames);
    setMouseEnabled(false);
    // Drawn again when it blinks or smiles, not whenever the band repaints.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

DealerFace::~DealerFace() = default;

void DealerFace::paintFrame(QPainter* painter, int frame)
{
    painter->save();
    painter->translate(-kHeadBox.topLeft());
    DealerArt::paintHead(*painter, DealerTimeline::face(frame));
    painter->restore();
}
