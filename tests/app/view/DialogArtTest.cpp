// The art of the dialogs and skins: every symbol exists at its size, and a
// preview sheet per DPI class for a person to look at.

#include "Tavrino2Lib_fla/deskLabels_83.h"
#include "view/HomeIcon.h"
#include "view/msgbox/AddIcon.h"
#include "view/msgbox/AlertIcon.h"
#include "view/msgbox/CancelIcon.h"
#include "view/msgbox/HelpIcon.h"
#include "view/msgbox/InfoIcon.h"
#include "view/msgbox/MoreIcon.h"
#include "view/msgbox/MsgBoxBg.h"

#include "runtime/display/SymbolCache.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// One row of the symbol table, shared by the size check and the preview sheet.
struct SymbolCase
{
    const char* name;
    // Makes a new clip on each call and leaves it to the caller to own: a unique_ptr in the check,
    // the scene in the preview.
    std::function<rt::MovieClip*()> make;
    QSizeF size;
    int frames;
};

// Built on first use and then kept, so the reference stays valid for both tests.
const std::vector<SymbolCase>& symbols()
{
    static const std::vector<SymbolCase> all = {
        {"AddIcon", [] { return new AddIcon; }, {45, 45}, 1},
        {"AlertIcon", [] { return new AlertIcon; }, {45, 45}, 1},
        {"CancelIcon", [] { return new CancelIcon; }, {45, 45}, 1},
        {"HelpIcon", [] { return new HelpIcon; }, {45, 45}, 1},
        {"InfoIcon", [] { return new InfoIcon; }, {45, 45}, 1},
        {"MoreIcon", [] { return new MoreIcon; }, {45, 45}, 1},
        {"MsgBoxBg", [] { return new MsgBoxBg; }, {412, 70}, 1},
        {"HomeIcon", [] { return new HomeIcon; }, {55, 56}, 1},
        {"deskLabels_83", [] { return new deskLabels_83; }, {142, 73}, 10},
    };
    return all;
}

TEST(DialogArtTest, EverySymbolHasItsArtAtItsSize)
{
    for (const SymbolCase& c : symbols()) {
        std::unique_ptr<rt::MovieClip> clip(c.make());
        EXPECT_EQ(clip->naturalSize(), c.size) << c.name;
        EXPECT_EQ(clip->totalFrames(), c.frames) << c.name;
        // Frames count from 1, so the last one is included. Each frame has its own element in the
        // art file, and one missing element would fail here by name and number.
        for (int f = 1; f <= c.frames; ++f)
            EXPECT_TRUE(rt::SymbolCache::current().hasElement(clip->artFile(),
                                                              rt::SymbolCache::frameId(clip->symbol(), f)))
                << c.name << " frame " << f;
    }
}

// The ten frames are labelled by letter, A on frame 1 to J on frame 10, and the clip can be sent
// to one by its label.
TEST(DialogArtTest, TableLetterStopsOnAUntilMoved)
{
    deskLabels_83 clip;
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.currentLabel(), "A");
    EXPECT_FALSE(clip.isPlaying());
    clip.gotoAndStop(QStringLiteral("J"));
    EXPECT_EQ(clip.currentFrame(), 10);
    EXPECT_EQ(clip.currentLabel(), "J");
    // Playing through the first frame again stops there.
    clip.gotoAndPlay(1);
    EXPECT_FALSE(clip.isPlaying());
}

// Draws the same sheet at three scales, one file for each.
TEST(DialogArtTest, Artifacts)
{
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        QGraphicsScene scene;
        qreal x = 10, y = 10, rowH = 0;
        // Lays clips out in rows with gaps of 10 and hands them to the scene. rowH keeps the
        // tallest clip of the current row, so the next row starts below it.
        auto place = [&](rt::MovieClip* clip) {
            // Starts a new row when the clip would pass 470, which leaves a margin of 10 on a
            // sheet 480 wide. After the six icons x is 340, so the 412 wide box moves down to y =
            // 10 + 45 + 10 = 65.
            if (x + clip->naturalSize().width() > 470) {
                x = 10;
                y += rowH + 10;
                rowH = 0;
            }
            clip->setPos(x, y);
            scene.addItem(clip);
            x += clip->naturalSize().width() + 10;
            rowH = std::max(rowH, clip->naturalSize().height());
        };
        for (const SymbolCase& c : symbols()) {
            if (c.frames == 1) {
                place(c.make());
                continue;
            }
            // A clip shows one frame at a time, so each letter needs a clip of its own.
            for (int f = 1; f <= c.frames; ++f) {
                rt::MovieClip* clip = c.make();
                clip->gotoAndStop(f);
                clip->setScale(0.5);
                place(clip);
            }
        }
        // The last row has not been added to y yet, so its height and a margin are added here.
        SceneHelpers::savePng(SceneHelpers::renderScene(scene, QRectF(0, 0, 480, y + rowH + 10), scale,
                                                        QColor(0x33, 0x33, 0x33)),
                              QStringLiteral("dialogs/art/symbols-x%1").arg(scale));
    }
}

} // namespace
