#pragma once
// The one rule of the game screen's layout that two components share: the
// height of the live-video band. A stage more than 1.5 times as tall as wide
// gets a 4:3 band, any other a 16:9 band, always rounded up. The screen gives
// the band this height; the band draws into it.

#include <QtGlobal>

class GameLayout
{
public:
    static qreal videoBandHeight(qreal width, qreal stageWidth, qreal stageHeight);

    GameLayout() = delete;
};
