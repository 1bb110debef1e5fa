/*
 * Works out the height from its arguments alone, without any state.
 */
#include "GameLayout.h"

#include <cmath>

namespace {
constexpr qreal kTallStageRatio = 1.5;
} // namespace

qreal GameLayout::videoBandHeight(qreal width, qreal stageWidth, qreal stageHeight)
{
    // A stage width of 0 counts as not tall, which avoids the division. At a width of 320, a 320 x
    // 480 stage is exactly 1.5 and gives 180, while 320 x 568 gives 240.
    const bool tall = stageWidth > 0 && stageHeight / stageWidth > kTallStageRatio;
    return tall ? std::ceil(width / 4 * 3) : std::ceil(width / 16 * 9);
}
