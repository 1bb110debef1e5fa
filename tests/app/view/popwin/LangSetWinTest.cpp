/*
 * Drives a dialog of four language buttons from the tap to what the choice changes: the text
 * tables, the sound folder, the frame in Langnage, the stored "lang" entry and the game screen's
 * refresh, with the dialog closed at the end. Much of this is static state, so each round sets up
 * its own stage in a known language before it shows the dialog. Other tests cover a tap on the
 * active language, two open dialogs and a store that cannot be written.
 */
#include "view/popwin/LangSetWin.h"

#include "sound/SoundFactory.h"
#include "view/Langnage.h"

#include "support/DialogStage.h"
#include "support/FakeGameScreen.h"
#include "support/LogCapture.h"
#include "support/SceneHelpers.h"

#include "runtime/system/SharedObject.h"
#include "runtime/ui/Button.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(LangSetWinTest, AChoiceSwitchesStoresRefreshesThePanelAndCloses)
{
    // Sounds come in two folders only: zh and tw share "zh", en and th share "en". The frames do
    // not follow the button order, as btn1 has 2 and btn2 has 1.
    const struct
    {
        const char* button;
        const char* code;
        const char* soundFolder;
        double clipFrame;
        const char* ok; // msg39 in that language
    } rows[] = {
        {"btn1", "zh", "zh", 2, "确定"},
        {"btn2", "tw", "zh", 1, "確定"},
        {"btn3", "en", "en", 3, "OK"},
        {"btn4", "th", "en", 4, "ตกลง"},
    };
    for (const auto& r : rows) {
        for (bool withGameScreen : {true, false}) {
            DialogStage s(QSize(480, 800), 240, QStringLiteral("en"));
            FakeGameScreen screen;
            // With the fake screen taken out as refresh target, its counter must stay at 0 while
            // the other steps still happen.
            if (!withGameScreen) // the game screen has left
                LanguageRefreshTarget::uninstall(&screen);
            LangSetWin* win = LangSetWin::show();
            s.settle();
            s.tap(QLatin1String(r.button), win);
            EXPECT_EQ(s.texts->language(), QLatin1String(r.code));
            EXPECT_EQ(ResourceUtil::text(QStringLiteral("msg39")), QString::fromUtf8(r.ok));
            EXPECT_EQ(SoundFactory::soundlang, QLatin1String(r.soundFolder));
            EXPECT_EQ(Langnage::currentFrame(), r.clipFrame);
            EXPECT_EQ(
                rt::SharedObject::getLocal(QStringLiteral("vrell"))->data(QStringLiteral("lang")).toString(),
                QLatin1String(r.code));
            EXPECT_EQ(screen.refreshes, withGameScreen ? 1 : 0) << r.button;
            EXPECT_TRUE(s.dialogs().isEmpty()) << r.button;
            // Stored on disk for the next start.
            rt::SharedObject::resetForTesting();
            // Asks the same as before the reset. The first read could be met from memory, this one
            // needs the value to have been written.
            EXPECT_EQ(
                rt::SharedObject::getLocal(QStringLiteral("vrell"))->data(QStringLiteral("lang")).toString(),
                QLatin1String(r.code));
        }
    }
}

TEST(LangSetWinTest, TheActiveLanguageStillRunsEveryStep)
{
    DialogStage s(QSize(480, 800), 240, QStringLiteral("en"));
    FakeGameScreen screen;
    int changes = 0;
    QObject owner;
    s.texts->addEventListener(ResourceUtil::CHANGE, &owner, [&](rt::Event&) { ++changes; });
    // The stage already runs in "en", the language of btn3, yet the choice must still send one
    // CHANGE and one refresh.
    s.tap(QStringLiteral("btn3"), LangSetWin::show());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(screen.refreshes, 1);
    EXPECT_TRUE(s.dialogs().isEmpty());
}

TEST(LangSetWinTest, LabelsStayInTheirOwnScripts)
{
    DialogStage s(QSize(480, 800), 240, QStringLiteral("th"));
    LangSetWin* win = LangSetWin::show();
    s.settle();
    QStringList labels;
    for (const char* name : {"btn1", "btn2", "btn3", "btn4"})
        labels << dynamic_cast<rt::Button*>(SceneHelpers::findChildItem(*win, QLatin1String(name)))->label();
    // Thai is active here, but each button keeps its language's name in that language's own
    // script.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("简体中文"), QStringLiteral("繁体中文"),
                                   QStringLiteral("English"), QStringLiteral("ภาษาไทย")}));
    EXPECT_EQ(win->btn1->objectName(), "btn1");
}

TEST(LangSetWinTest, TwoDialogsStackAndAChoiceClosesOnlyItsOwn)
{
    DialogStage s;
    LangSetWin* lower = LangSetWin::show();
    LangSetWin* upper = LangSetWin::show();
    s.settle();
    // The dialog is passed along because both open ones have a button named btn1.
    s.tap(QStringLiteral("btn1"), upper);
    EXPECT_EQ(s.dialogs(), QList<PopWin*>{lower});
}

TEST(LangSetWinTest, AFailedWriteIsLoggedAndTheSwitchStands)
{
    DialogStage s(QSize(480, 800), 240, QStringLiteral("en"));
    // A file where the store's folder should be: nothing can be written there.
    const QString blocked = s.storeFolder.path() + QStringLiteral("/blocked");
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    rt::SharedObject::setStorageFolder(blocked + QStringLiteral("/inner"));
    // Comes after the folder change, so that the dialog's store is opened anew under the blocked
    // path and not taken from memory.
    rt::SharedObject::resetForTesting();
    LogCapture log;
    s.tap(QStringLiteral("btn2"), LangSetWin::show());
    EXPECT_EQ(s.texts->language(), QStringLiteral("tw"));
    EXPECT_TRUE(log.contains(QStringLiteral("could not be saved"))) << log.lines.join('\n').toStdString();
    // A failed write shows in the log alone: the language has changed and the dialog closes as
    // after a good one.
    EXPECT_TRUE(s.dialogs().isEmpty());
}

} // namespace
