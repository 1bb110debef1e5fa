#pragma once
// A tab of the history board: a clip of two code-drawn frames, 1 normal (light
// green face) and 2 selected (light blue face). A tap dispatches "click".

#include "runtime/display/MovieClip.h"

class HistoryTabButton : public rt::MovieClip
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 73;
    static constexpr qreal HEIGHT = 39;
    static constexpr int FRAMES = 2;

    explicit HistoryTabButton(QGraphicsItem* parent = nullptr);

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
