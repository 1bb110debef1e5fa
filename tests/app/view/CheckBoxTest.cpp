/*
 * Drives a CheckBox by taps and by setSelected(), and checks that its frame follows its state:
 * frame 1 when empty, frame 2 when selected. Both ways announce ON_SELECTED, which an
 * EventRecorder counts. The tap test puts the box on a stage layer, while the others use it alone
 * or in a bare scene.
 */
#include "view/CheckBox.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

TEST(CheckBoxTest, StartsEmptyWithNoLabel)
{
    CheckBox box;
    EXPECT_EQ(box.currentFrame(), 1);
    EXPECT_FALSE(box.selected());
    EXPECT_TRUE(box.label().isNull());
    EXPECT_TRUE(box.txt->text().isEmpty());
    EXPECT_EQ(box.totalFrames(), 2);
}

TEST(CheckBoxTest, TapsToggleAndEverySetAnnounces)
{
    rt::Stage stage;
    auto* box = new CheckBox(&stage.layer(rt::Stage::Layer::Screen));
    EventRecorder rec;
    rec.listen(*box, {CheckBox::ON_SELECTED});
    SceneHelpers::tapItemAt(*box, QPointF(100, 18)); // on the label: the hit area covers it
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(box->currentFrame(), 2);
    SceneHelpers::tapItem(*box);
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(box->currentFrame(), 1);
    EXPECT_EQ(rec.count(CheckBox::ON_SELECTED), 2);
    // The second call changes nothing but still announces, so the count goes from 2 after the taps
    // to 4. Listeners can't take the event as proof of a change.
    box->setSelected(true);
    box->setSelected(true);
    EXPECT_EQ(box->currentFrame(), 2);
    EXPECT_EQ(rec.count(CheckBox::ON_SELECTED), 4);
}

// The second label must replace the first, not be added to it, and being long must not turn on
// word wrap.
TEST(CheckBoxTest, LabelReplacesTheTextAndBreaksOnlyAtItsOwnBreaks)
{
    CheckBox box;
    box.setLabel("Remember me");
    box.setLabel("Remember my account on this device please");
    EXPECT_EQ(box.txt->text(), "Remember my account on this device please");
    EXPECT_FALSE(box.txt->wordWrap());
}

TEST(CheckBoxTest, Artifacts)
{
    for (bool on : {false, true}) {
        // A fresh scene for each state; it takes ownership of the box added to it.
        QGraphicsScene scene;
        auto* box = new CheckBox;
        box->setLabel(QStringLiteral("Remember me"));
        box->setSelected(on);
        box->setPos(10, 10);
        scene.addItem(box);
        SceneHelpers::savePng(
            SceneHelpers::renderScene(scene, QRectF(0, 0, 220, 56), 2, QColor(0x33, 0x33, 0x33)),
            on ? "checkbox/selected" : "checkbox/empty");
    }
}

} // namespace
