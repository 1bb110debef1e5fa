/*
 * Shows the down frame while a press is over the button and the up frame otherwise, and passes
 * press and release on to the base class.
 */
#include "VideoSettingBtn.h"

#include <QGraphicsSceneMouseEvent>

namespace {
constexpr int kUp = 1;
constexpr int kDown = 2;
} // namespace

VideoSettingBtn::VideoSettingBtn(QGraphicsItem* parent)
    : rt::MovieClip(ART, QStringLiteral("VideoSettingBtn"), parent)
{
    setObjectName(QStringLiteral("settingBtn"));
    gotoAndStop(kUp);
}

VideoSettingBtn::~VideoSettingBtn() = default;

void VideoSettingBtn::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    gotoAndStop(kDown);
    rt::MovieClip::mousePressEvent(event);
}

void VideoSettingBtn::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Pressed only while the finger is over it.
    gotoAndStop(contains(event->pos()) ? kDown : kUp);
}

void VideoSettingBtn::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The up frame comes back wherever the finger is lifted, on the button or off it.
    gotoAndStop(kUp);
    rt::MovieClip::mouseReleaseEvent(event);
}
