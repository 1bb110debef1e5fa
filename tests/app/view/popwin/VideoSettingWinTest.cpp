/*
 * Checks the video settings dialog against a fake view that holds the current choice and logs the
 * calls made on it. The dialog reads the view when it opens, keeps taps to itself, and passes the
 * result on only when OK is tapped. The view is not handed to show(), so a fake has to exist
 * before the dialog opens if its values are to appear. Further tests cover a missing or vanished
 * view, several dialogs at once, and the drawn size of the labels.
 */
#include "view/popwin/VideoSettingWin.h"

#include "support/DialogStage.h"
#include "support/FakeVideoView.h"
#include "support/SceneHelpers.h"

#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/ButtonSkin.h"
#include "runtime/ui/RadioButton.h"
#include "runtime/ui/RadioButtonGroup.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

// The values a fake view starts with. line and camera are zero-based, so 0 selects line1 and 1
// selects line2; high set to true selects quality1.
struct ViewState
{
    bool closed;
    qreal line;
    bool high;
    qreal camera;
};

// Names of the dialog's choices for which `has` holds, in screen order.
template <typename Pred> QStringList choicesWhere(const VideoSettingWin& w, Pred has)
{
    // The result follows the fixed order of the list below, so callers can compare whole lists and
    // catch a missing or an extra choice at once.
    QStringList out;
    for (rt::RadioButton* b :
         {w.close1, w.close2, w.line1, w.line2, w.quality1, w.quality2, w.camera1, w.camera2})
        if (has(*b))
            out << b->objectName();
    return out;
}

QStringList selectedOf(const VideoSettingWin& w)
{
    return choicesWhere(w, [](const rt::RadioButton& b) { return b.selected(); });
}

QStringList enabledOf(const VideoSettingWin& w)
{
    return choicesWhere(w, [](const rt::RadioButton& b) { return b.isEnabled(); });
}

// Installs a fake view holding `state`, or none when there is no state.
void installView(std::optional<FakeVideoView>& view, const std::optional<ViewState>& state)
{
    // An empty optional stays empty, which later tells the tests to skip the checks on the view's
    // calls.
    if (!state)
        return;
    // The fake is built inside the caller's optional, so it lives as long as that variable, past
    // the show() and the taps that follow.
    view.emplace();
    view->closed = state->closed;
    view->lineIndex = state->line;
    view->highQuality = state->high;
    view->cameraIndex = state->camera;
}

const QStringList kAll{"close1", "close2", "line1", "line2", "quality1", "quality2", "camera1", "camera2"};

TEST(VideoSettingWinTest, OpensOnTheViewsChoiceWithHighMeaningTheHighQualityStream)
{
    const struct
    {
        const char* what;
        std::optional<ViewState> view;
        QStringList selected;
        // With the video off only the close pair stays enabled. close1 is the choice for video on
        // and close2 for video off.
        QStringList enabled;
    } rows[] = {
        {"first choice of a table: quality flag false is Low",
         ViewState{false, 0, false, 0},
         {"close1", "line1", "quality2", "camera1"},
         kAll},
        {"line 2, high quality, camera 2",
         ViewState{false, 1, true, 1},
         {"close1", "line2", "quality1", "camera2"},
         kAll},
        {"video off: the choice shows, greyed",
         ViewState{true, 1, true, 0},
         {"close2", "line2", "quality1", "camera1"},
         {"close1", "close2"}},
        {"a line other than 0 or 1 shows Line2",
         ViewState{false, 2, false, 0},
         {"close1", "line2", "quality2", "camera1"},
         kAll},
        {"no view: the first choice", std::nullopt, {"close1", "line1", "quality2", "camera1"}, kAll},
    };
    for (const auto& r : rows) {
        // A new stage for each row keeps dialogs from an earlier row out of the next one.
        DialogStage s;
        std::optional<FakeVideoView> view;
        installView(view, r.view);
        VideoSettingWin* win = VideoSettingWin::show();
        s.settle();
        EXPECT_EQ(selectedOf(*win), r.selected) << r.what;
        EXPECT_EQ(enabledOf(*win), r.enabled) << r.what;
        EXPECT_EQ(win->quality1->label(), "High");
        EXPECT_EQ(win->quality2->label(), "Low");
        if (view) {
            // Opening the dialog may read the view but must not call it, or merely looking at the
            // settings would change the video.
            EXPECT_TRUE(view->calls.isEmpty()) << r.what;
        }
    }
}

TEST(VideoSettingWinTest, OkHandsTheChoiceToTheViewAndCloses)
{
    const struct
    {
        const char* what;
        std::optional<ViewState> view;
        QStringList taps;
        // The complete log expected after OK, in the form method|line|high|camera. Tapping line2
        // and camera2 on a view at 0, false, 0 gives selectVideo|1|false|1. Switching back on
        // needs no setClose call, as selectVideo alone does it.
        QStringList calls;
    } rows[] = {
        {"nothing changed: the stored choice", ViewState{false, 0, false, 0}, {}, {"selectVideo|0|false|0"}},
        {"High passes true", ViewState{false, 0, false, 0}, {"quality1"}, {"selectVideo|0|true|0"}},
        {"Low passes false", ViewState{false, 1, true, 1}, {"quality2"}, {"selectVideo|1|false|1"}},
        {"line and camera 2", ViewState{false, 0, false, 0}, {"line2", "camera2"}, {"selectVideo|1|false|1"}},
        {"line 2 stored as 2 comes back as 1", ViewState{false, 2, false, 0}, {}, {"selectVideo|1|false|0"}},
        {"Close while on: switched off once", ViewState{false, 0, true, 0}, {"close2"}, {"setClose|true"}},
        {"Close while off: no call", ViewState{true, 0, false, 0}, {}, {}},
        {"Open while off: back on with the shown choice",
         ViewState{true, 1, true, 0},
         {"close1"},
         {"selectVideo|1|true|0"}},
        {"no view: OK only closes", std::nullopt, {"quality1"}, {}},
    };
    for (const auto& r : rows) {
        DialogStage s;
        std::optional<FakeVideoView> view;
        installView(view, r.view);
        VideoSettingWin* win = VideoSettingWin::show();
        s.settle();
        // Taps run in order and stay inside the dialog; the log is compared only after OK, so a
        // call made too early would show up as an extra entry.
        for (const QString& name : r.taps)
            s.tap(name, win);
        s.tap(QStringLiteral("okButton"), win);
        // Without a view there is no log to compare, and the row checks only that the dialog
        // closes.
        if (view) {
            EXPECT_EQ(view->calls, r.calls) << r.what;
        }
        EXPECT_TRUE(s.dialogs().isEmpty()) << r.what;
    }
}

TEST(VideoSettingWinTest, TheSwitchGreysTheOtherChoicesAndKeepsThem)
{
    DialogStage s;
    // The fake keeps its default values here, which leave the video on, so the first tap on line2
    // takes effect.
    FakeVideoView view;
    VideoSettingWin* win = VideoSettingWin::show();
    s.settle();
    s.tap(QStringLiteral("line2"), win);
    s.tap(QStringLiteral("close2"), win);
    EXPECT_EQ(enabledOf(*win), (QStringList{"close1", "close2"}));
    // Greying must not clear the choice, because switching back on hands the shown line, quality
    // and camera to the view.
    EXPECT_TRUE(win->line2->selected());
    // A tap on a greyed button changes nothing.
    s.tap(QStringLiteral("camera2"), win);
    EXPECT_TRUE(win->camera1->selected());
    s.tap(QStringLiteral("close2"), win); // already selected: nothing
    EXPECT_EQ(enabledOf(*win), (QStringList{"close1", "close2"}));
    s.tap(QStringLiteral("close1"), win);
    EXPECT_EQ(enabledOf(*win), kAll);
}

TEST(VideoSettingWinTest, TheViewMayGoWhileTheDialogIsOpen)
{
    DialogStage s;
    // Held by pointer so that it can be destroyed before the dialog, which a plain local could not
    // do.
    auto view = std::make_unique<FakeVideoView>();
    VideoSettingWin* win = VideoSettingWin::show();
    s.settle();
    view.reset(); // the game screen left
    // OK must cope with a view that existed at show() and is gone now: the dialog may not use what
    // it found when it opened.
    s.tap(QStringLiteral("okButton"), win);
    EXPECT_TRUE(s.dialogs().isEmpty());
}

TEST(VideoSettingWinTest, EveryShowOpensOneMoreAndCloseAllClosesThem)
{
    DialogStage s;
    VideoSettingWin* a = VideoSettingWin::show();
    VideoSettingWin* b = VideoSettingWin::show();
    // show() makes a new dialog each time instead of returning the one already open.
    EXPECT_NE(a, b);
    s.settle();
    EXPECT_EQ(s.dialogs().size(), 2);
    s.pressBack(); // swallowed
    EXPECT_EQ(s.dialogs().size(), 2);
    // A static call that needs no pointer to either dialog; the stage has to settle before both
    // are gone.
    VideoSettingWin::closeAll();
    s.settle();
    EXPECT_TRUE(s.dialogs().isEmpty());
}

// The options read as one set: where one label must be drawn smaller to fit beside its circle,
// every option of the dialog is drawn at that one size, and each stays inside its button.
TEST(VideoSettingWinTest, AllOptionsAreDrawnAtOneSize)
{
    for (QSize size : {QSize(320, 480), QSize(480, 800), QSize(640, 1136), QSize(800, 480)})
        for (int dpi : {160, 240, 320})
            for (const char* lang : {"en", "zh", "tw", "th"}) {
                SCOPED_TRACE(QStringLiteral("%1x%2 dpi %3 %4")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(dpi)
                                 .arg(lang)
                                 .toStdString());
                // Size, density and language are fixed when the stage is built, so each
                // combination gets its own.
                DialogStage s(size, dpi, QLatin1String(lang));
                VideoSettingWin* win = VideoSettingWin::show();
                s.settle();
                QStringList shown;
                // Starting values that the first label replaces: its size is below 1e9 and above
                // 0.
                qreal least = 1e9;
                qreal most = 0;
                for (rt::RadioButton* b : {win->close1, win->close2, win->line1, win->line2, win->quality1,
                                           win->quality2, win->camera1, win->camera2}) {
                    const rt::TextField* label = b->skin()->labelDisplay();
                    // The size as drawn is the font size times the item's scale, so shrinking by
                    // either means is counted: 20 px at scale 0.8 is 16 px.
                    const qreal px = label->shownFont().pixelSize() * label->scale();
                    shown << QStringLiteral("%1 %2").arg(b->label()).arg(px);
                    least = std::min(least, px);
                    most = std::max(most, px);
                    // Half a pixel of slack on each side absorbs rounding: a button spanning 100
                    // to 200 accepts a label from 99.5 to 200.5.
                    const QRectF inside = b->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
                    EXPECT_TRUE(inside.contains(label->sceneBoundingRect())) << b->label().toStdString();
                }
                // If the smallest and the largest agree within 0.01 px, so do the sizes between
                // them.
                EXPECT_NEAR(least, most, 0.01) << shown.join(QStringLiteral(", ")).toStdString();
                // At 320 px wide the labels may shrink together; at 480 and above they must keep
                // the style's font size.
                if (size.width() > 320) {
                    EXPECT_EQ(most, win->computedStyle().fontSize) << "room enough: the dialog's own size";
                }
            }
}

} // namespace
