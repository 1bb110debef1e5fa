#pragma once
// The video-settings button of the video band: a camera with a gear, from
// video.svg (frame 1 up, frame 2 while pressed). It only draws and clicks; the
// band opens the dialog on its "click". Main thread only.

#include "runtime/display/MovieClip.h"

class VideoSettingBtn : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/video.svg");

    explicit VideoSettingBtn(QGraphicsItem* parent = nullptr);
    ~VideoSettingBtn() override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
};
