/*
 * Tests the base dialog through a small one built by openDialog: its size and place, which dialog
 * gets taps and BACK while several are open, and how it goes away. Closing has two steps: close
 * marks the dialog as closed at once, while the object is destroyed only when the stage settles.
 * Tests that read layout or the list of dialogs therefore settle first.
 */
#include "view/popwin/PopWin.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/system/NativeApplication.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/StyleKeys.h"

#include <gtest/gtest.h>

namespace {

// A dialog with one button that counts its taps.
PopWin* openDialog(const QString& name, int* taps, qreal contentHeight = 0)
{
    // Nobody deletes it here: once closed, a shown dialog goes by itself, as
    // CloseIsIdempotentAndTheDialogGoes checks.
    auto* win = new PopWin;
    win->setObjectName(name);
    auto* button = new rt::Button(name);
    button->setObjectName(QStringLiteral("button"));
    if (contentHeight > 0)
        button->setHeight(contentHeight);
    // Keeps the bare pointer, so the caller's counter has to live as long as the button can be
    // tapped.
    button->addEventListener(rt::UIComponent::CLICK, win, [taps](rt::Event&) { ++*taps; });
    win->contentGroup()->addElement(button);
    win->show();
    return win;
}

TEST(PopWinTest, EveryDialogIsFourFifthsOfTheStageWideAndCentred)
{
    // Fractions go up to the next whole pixel: 768 * 0.8 = 614.4 gives 615 and 1024 * 0.8 = 819.2
    // gives 820.
    const struct
    {
        int stageWidth;
        qreal width;
    } rows[] = {{320, 256}, {480, 384}, {768, 615}, {1024, 820}};
    for (const auto& r : rows) {
        DialogStage s(QSize(r.stageWidth, 600), 160);
        int taps = 0;
        PopWin* win = openDialog("one", &taps);
        s.settle();
        EXPECT_EQ(win->width(), r.width) << r.stageWidth;
        // For a stage of 768 this is round((768 - 615) / 2) = round(76.5) = 77.
        EXPECT_EQ(win->x(), std::round((r.stageWidth - r.width) / 2)) << r.stageWidth;
        EXPECT_NEAR(win->y() + win->height() / 2, 300, 1) << r.stageWidth;
    }
}

TEST(PopWinTest, AnEmptyDialogIsThirtyHigh)
{
    DialogStage s;
    auto* win = new PopWin;
    win->show();
    s.settle();
    EXPECT_EQ(win->height(), PopWin::kMinHeight);
}

TEST(PopWinTest, OnlyTheTopDialogTakesTapsUntilItCloses)
{
    DialogStage s;
    int lowerTaps = 0, upperTaps = 0;
    PopWin* lower = openDialog("lower", &lowerTaps, 400);
    PopWin* upper = openDialog("upper", &upperTaps);
    s.settle();
    s.clock.advance(upper->getStyle(rt::style::modalTransparencyDuration).toInt()); // the overlays are in
    ASSERT_EQ(s.dialogs(), (QList<PopWin*>{lower, upper}));

    // The top of the lower dialog's tall button lies beside the upper dialog, under its overlay.
    QGraphicsObject* lowerButton = SceneHelpers::findChildItem(*lower, QStringLiteral("button"));
    const QPointF outsideUpper = lowerButton->mapToScene(QPointF(4, 4));
    // Makes sure the point misses the upper dialog; otherwise a count of 0 would say nothing about
    // its overlay.
    ASSERT_FALSE(upper->sceneBoundingRect().contains(outsideUpper));
    SceneHelpers::tap(s.stage->scene(), outsideUpper);
    EXPECT_EQ(lowerTaps, 0);
    s.tap(QStringLiteral("button"), upper);
    EXPECT_EQ(upperTaps, 1);

    upper->close();
    s.settle();
    EXPECT_EQ(s.dialogs(), QList<PopWin*>{lower});
    s.tap(QStringLiteral("button"), lower);
    EXPECT_EQ(lowerTaps, 1);
}

TEST(PopWinTest, CloseIsIdempotentAndTheDialogGoes)
{
    DialogStage s;
    int taps = 0;
    // QPointer turns null when the object is destroyed, which lets the test see the deletion. The
    // calls after the first close rely on it coming no earlier than the settle.
    QPointer<PopWin> win = openDialog("one", &taps);
    win->close();
    win->close();
    EXPECT_FALSE(win->isOpen());
    s.settle();
    EXPECT_TRUE(win.isNull());
    EXPECT_EQ(s.stage->popUps().count(), 0);
}

TEST(PopWinTest, NeverTallerThanTheStageLessItsMargin)
{
    DialogStage s(QSize(320, 480), 160);
    int taps = 0;
    PopWin* win = openDialog("tall", &taps, 2000);
    s.settle();
    // A button of 2000 asks for far more than the stage has, so the height must be exactly the
    // limit.
    EXPECT_EQ(win->height(), PopWin::maxHeightFor(480));
    EXPECT_GE(win->y(), 0);
    EXPECT_LE(win->y() + win->height(), 480);
}

TEST(PopWinTest, BackIsSwallowedByTheTopDialog)
{
    DialogStage s;
    int taps = 0;
    PopWin* win = openDialog("one", &taps);
    s.settle();
    EXPECT_TRUE(s.stage->deliverKey(rt::NativeApplication::BACK));
    s.settle();
    EXPECT_TRUE(win->isOpen());
}

TEST(PopWinTest, LaterRunsAfterTheCurrentEvent)
{
    DialogStage s;
    bool ran = false;
    // The work must not run inside this call, so code that is still handling an event can finish
    // first.
    PopWin::later([&] { ran = true; });
    EXPECT_FALSE(ran);
    s.settle();
    EXPECT_TRUE(ran);
}

} // namespace
