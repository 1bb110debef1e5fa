/*
 * Sends a press and a release at the button's centre through the stage's scene and expects frame 2
 * while held, frame 1 afterwards and one CLICK for the pair. The second test expects nothing: it
 * renders both frames at three scales and saves them as PNGs.
 */
#include "view/video/VideoSettingBtn.h"

#include "runtime/display/Stage.h"

#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

TEST(VideoSettingBtnTest, ATapClicksOnceAndTheButtonComesBackUp)
{
    rt::Stage stage;
    auto* button = new VideoSettingBtn(&stage.layer(rt::Stage::Layer::Screen));
    button->setPos(100, 100);
    EXPECT_EQ(button->totalFrames(), 2);
    EXPECT_EQ(button->naturalSize(), QSizeF(44, 44));
    // Recording starts before the press, so a CLICK sent on the press itself would also be
    // counted.
    EventRecorder rec;
    rec.listen(*button, {VideoSettingBtn::CLICK});
    const QPointF at = SceneHelpers::centerOf(*button);
    SceneHelpers::press(stage.scene(), at);
    EXPECT_EQ(button->currentFrame(), 2);
    SceneHelpers::release(stage.scene(), at);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_EQ(rec.count(VideoSettingBtn::CLICK), 1);
}

TEST(VideoSettingBtnTest, Artifacts)
{
    for (qreal scale : {1.0, 1.5, 2.0}) {
        for (int frame : {1, 2}) {
            QGraphicsScene scene;
            auto* button = new VideoSettingBtn;
            scene.addItem(button);
            button->gotoAndStop(frame);
            button->setOpacity(0.6);
            const QImage image = SceneHelpers::renderItem(*button, scale * 2, QColor(0x145236), 4);
            // Scale 1.5 with frame 2 renders at 3 and is saved as video/setting_button_x1.5_down.
            SceneHelpers::savePng(image,
                                  QStringLiteral("video/setting_button_x%1_%2")
                                      .arg(scale)
                                      .arg(frame == 1 ? QStringLiteral("up") : QStringLiteral("down")));
        }
    }
}

} // namespace
