/*
 * Drives the dialog for leaving a table, whose buttons lead to the login page, to the table list
 * or out of the game, or just cancel. One dialog at most is open, and a shared instance holds it
 * until it closes. A choice closes the dialog within the click but calls the app only afterwards,
 * so one test looks right after the tap and again once the stage has settled. The platform, set
 * before show, decides whether there is an exit button.
 */
#include "view/popwin/ReturnWin.h"

#include "view/popwin/MessageBox.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/system/Capabilities.h"
#include "runtime/ui/Button.h"

#include <gtest/gtest.h>

namespace {

QStringList buttonsOf(const ReturnWin& win)
{
    QStringList out;
    // Goes through the group in element order, so the lists compared also fix the order of the
    // buttons. Items that are no buttons fail the cast and are skipped, as are hidden buttons.
    for (QGraphicsItem* item : win.contentGroup()->elements())
        if (auto* b = dynamic_cast<rt::Button*>(item->toGraphicsObject()); b && b->isVisible())
            out << b->label();
    return out;
}

TEST(ReturnWinTest, OneDialogAtATime)
{
    DialogStage s;
    ReturnWin* first = ReturnWin::show();
    EXPECT_EQ(ReturnWin::show(), first);
    s.settle();
    EXPECT_EQ(s.dialogs().size(), 1);
    s.tap(QStringLiteral("cancelButton"));
    EXPECT_EQ(ReturnWin::instance(), nullptr);
    ReturnWin* second = ReturnWin::show();
    // Compared with null and not with first: that dialog may be gone by now, and a new one could
    // get the same address.
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(second->isOpen());
    ReturnWin::closeIfOpen();
    // The second call finds no dialog and must do nothing.
    ReturnWin::closeIfOpen();
    EXPECT_EQ(ReturnWin::instance(), nullptr);
    s.settle();
    EXPECT_TRUE(s.dialogs().isEmpty());
}

TEST(ReturnWinTest, EachChoiceClosesAtOnceAndNavigatesAfterTheClick)
{
    const struct
    {
        const char* button;
        QStringList calls;
    } rows[] = {
        {"login_btn", {"gobackLogin"}},
        {"selectDesk_btn", {"gobackDeskList"}},
        {"exit_btn", {"exitGame"}},
        {"cancelButton", {}},
    };
    for (const auto& r : rows) {
        DialogStage s;
        // Set before show, because the exit_btn row needs a platform whose dialog has that button;
        // with an IOS version it would be missing.
        rt::Capabilities::setVersion(QStringLiteral("AND 2,7,0"));
        ReturnWin* win = ReturnWin::show();
        s.settle();
        QGraphicsObject* button = SceneHelpers::findChildItem(*win, QLatin1String(r.button));
        ASSERT_NE(button, nullptr) << r.button;
        // Taps the item itself instead of using s.tap, so that the checks below see the state
        // before the stage settles.
        SceneHelpers::tapItem(*button);
        // Closed and forgotten in the click; the screen changes only afterwards.
        EXPECT_FALSE(win->isOpen()) << r.button;
        EXPECT_EQ(ReturnWin::instance(), nullptr) << r.button;
        EXPECT_TRUE(s.app.calls.isEmpty()) << r.button;
        s.settle();
        EXPECT_EQ(s.app.calls, r.calls) << r.button;
        EXPECT_TRUE(s.dialogs().isEmpty()) << r.button;
    }
}

TEST(ReturnWinTest, IosHasNoExitChoice)
{
    // Only the version that starts with IOS lacks "Exit game"; the other labels keep their order.
    const struct
    {
        const char* version;
        QStringList labels;
    } rows[] = {
        {"IOS 2,7,0", {"Back to login page", "Back to Selection page", "Cancel"}},
        {"AND 2,7,0", {"Back to login page", "Back to Selection page", "Exit game", "Cancel"}},
        {"WIN 2,7,0", {"Back to login page", "Back to Selection page", "Exit game", "Cancel"}},
    };
    for (const auto& r : rows) {
        DialogStage s;
        rt::Capabilities::setVersion(QLatin1String(r.version));
        ReturnWin* win = ReturnWin::show();
        s.settle();
        EXPECT_EQ(buttonsOf(*win), r.labels) << r.version;
        ReturnWin::closeIfOpen();
    }
}

TEST(ReturnWinTest, OnIosTheDialogClosesUpWhereExitWas)
{
    // The same dialog with and without its exit button, as it stands once shown.
    QList<qreal> heights;
    for (const char* version : {"IOS 2,7,0", "AND 2,7,0"}) {
        DialogStage s;
        rt::Capabilities::setVersion(QLatin1String(version));
        ReturnWin* win = ReturnWin::show();
        // Read without settling: the layout has to be final when show returns, or the dialog would
        // visibly close up a moment later.
        const qreal gap = win->contentGroup()->gap();
        const rt::Button* above = win->selectDesk_btn;
        // Cancel starts one gap below the button above it: if that ends at 100 and the gap is 10,
        // at 110. On iOS exit_btn is null, so selectDesk_btn is the one above.
        EXPECT_EQ(win->cancelButton->y(), (win->exit_btn ? win->exit_btn->y() + win->exit_btn->height()
                                                         : above->y() + above->height()) +
                                              gap)
            << version;
        // Takes 800 as the stage's height: a dialog 300 high starts at 250.
        EXPECT_EQ(win->y(), std::round((800 - win->height()) / 2))
            << version << ": centred at its own height";
        heights << win->height();
        ReturnWin::closeIfOpen();
    }
    // Index 0 is the IOS round, without the exit button, and index 1 the AND round.
    EXPECT_LT(heights[0], heights[1]);
}

TEST(ReturnWinTest, BackIsCancel)
{
    DialogStage s;
    ReturnWin::show();
    s.settle();
    s.pressBack();
    EXPECT_EQ(ReturnWin::instance(), nullptr);
    EXPECT_TRUE(s.dialogs().isEmpty());
    // BACK counts as Cancel, the choice that calls nothing in the app.
    EXPECT_TRUE(s.app.calls.isEmpty());
}

TEST(ReturnWinTest, BackGoesToTheTopDialogOnly)
{
    DialogStage s;
    ReturnWin* win = ReturnWin::show();
    MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, QStringLiteral("Can not exit"),
                     QStringLiteral("x"));
    s.settle();
    s.pressBack(); // the box on top swallows it
    EXPECT_EQ(s.dialogs().size(), 2);
    EXPECT_EQ(ReturnWin::instance(), win);
    // Once the box is gone, the same key reaches the dialog that lay under it.
    s.tap(QStringLiteral("okayBtn"));
    s.pressBack(); // now the leave-table dialog has it: Cancel
    EXPECT_TRUE(s.dialogs().isEmpty());
    EXPECT_TRUE(s.app.calls.isEmpty());
}

TEST(ReturnWinTest, LabelsFollowTheLanguage)
{
    DialogStage s;
    ReturnWin* win = ReturnWin::show();
    s.settle();
    s.setLanguage(QStringLiteral("tw"));
    // The first label is that of the login button, rewritten while the dialog is open.
    EXPECT_EQ(buttonsOf(*win).first(), QStringLiteral("返回登錄頁面"));
    ReturnWin::closeIfOpen();
}

} // namespace
