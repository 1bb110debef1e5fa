#include "view/popwin/LoadingWin.h"

#include "view/MyBusyIndicator.h"
#include "view/popwin/MessageBox.h"

#include "support/DialogStage.h"

#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/Label.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadingWinTest, ShowCloseSequencesKeepAtMostOneDialog)
{
    // Each step: the call, then how many busy dialogs are open and the text shown.
    const struct
    {
        const char* call; // "show:<text>" or "close"
        int open;
        const char* text;
    } steps[] = {
        {"close", 0, ""}, // nothing open: nothing happens
        {"show:first", 1, "first"},
        {"show:second", 1, "second"}, // the open one only changes its text
        {"show:second", 1, "second"},
        {"close", 0, ""},
        {"close", 0, ""},           // a second close does nothing
        {"show:third", 1, "third"}, // a fresh dialog
        {"show:", 1, ""},           // an empty text: the spinner alone
        {"close", 0, ""},
    };
    DialogStage s;
    QPointer<LoadingWin> previous;
    for (const auto& step : steps) {
        const QString call = QString::fromLatin1(step.call);
        if (call.startsWith(QLatin1String("show:"))) {
            LoadingWin* win = LoadingWin::show(call.mid(5));
            EXPECT_EQ(win, LoadingWin::instance());
            if (previous && previous->isOpen()) {
                EXPECT_EQ(win, previous.data()) << step.call;
            }
            previous = win;
        } else {
            LoadingWin::close();
        }
        s.settle();
        EXPECT_EQ(s.dialogs().size(), step.open) << step.call;
        if (step.open) {
            EXPECT_EQ(LoadingWin::instance()->_txt->text(), QString::fromLatin1(step.text)) << step.call;
            EXPECT_TRUE(LoadingWin::instance()->busy->isRotating());
        } else {
            EXPECT_EQ(LoadingWin::instance(), nullptr) << step.call;
        }
    }
}

TEST(LoadingWinTest, ClosingTheDialogItselfForgetsIt)
{
    DialogStage s;
    LoadingWin* win = LoadingWin::show(QStringLiteral("wait"));
    s.settle();
    win->PopWin::close();
    EXPECT_EQ(LoadingWin::instance(), nullptr);
    s.settle();
    LoadingWin* next = LoadingWin::show(QStringLiteral("again"));
    EXPECT_TRUE(next->isOpen());
    LoadingWin::close();
}

TEST(LoadingWinTest, TheTextKeepsItsLanguage)
{
    DialogStage s;
    LoadingWin::show(QStringLiteral("<i>Now</i> logging in…"));
    s.settle();
    s.setLanguage(QStringLiteral("zh"));
    EXPECT_EQ(LoadingWin::instance()->_txt->text(), QStringLiteral("<i>Now</i> logging in…"));
    LoadingWin::close();
}

TEST(LoadingWinTest, BackGoesOnToTheScreenUnlessAnotherDialogLiesAbove)
{
    // Which dialogs are open, bottom to top, and whether the screen then gets BACK.
    const struct
    {
        std::vector<const char*> dialogs;
        bool screenGetsBack;
    } cases[] = {
        {{"busy"}, true},
        {{"busy", "box"}, false}, // the box on top takes it
        {{"box", "busy"}, true},  // the busy note on top passes it, whatever lies under it
    };
    for (const auto& c : cases) {
        DialogStage s;
        QObject screen;
        int backs = 0;
        s.stage->pushKeyHandler(rt::Stage::Layer::Screen, &screen, [&](quint32 key) {
            backs += key == rt::NativeApplication::BACK;
            return true;
        });
        QString name;
        for (const char* dialog : c.dialogs) {
            name += QLatin1String(dialog) + QLatin1Char(' ');
            if (qstrcmp(dialog, "busy") == 0)
                LoadingWin::show(QStringLiteral("wait"));
            else
                MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, QStringLiteral("t"),
                                 QStringLiteral("m"));
        }
        s.settle();
        s.pressBack();
        EXPECT_EQ(backs, c.screenGetsBack ? 1 : 0) << name.toStdString();
        ASSERT_NE(LoadingWin::instance(), nullptr) << name.toStdString();
        EXPECT_TRUE(LoadingWin::instance()->isOpen()) << "BACK never closes it";
        EXPECT_EQ(s.dialogs().size(), int(c.dialogs.size())) << name.toStdString();
        LoadingWin::close();
    }
}

} // namespace
