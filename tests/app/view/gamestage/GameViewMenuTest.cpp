// The options menu: its seven items, their labels in the four languages, the
// sound switch, the help overlay, the account question and the other actions.

#include "GameViewFixture.h"

#include "utils/ResourceUtilImp.h"
#include "view/HelpMC.h"
#include "view/PaisMC.h"
#include "view/gamestage/HelpUI.h"
#include "view/gamestage/PaiUI.h"
#include "view/menu/AboutIcon.h"
#include "view/menu/ExitIcon.h"
#include "view/menu/HelpIcon.h"
#include "view/menu/LanIcon.h"
#include "view/menu/PointIcon.h"
#include "view/menu/Sound2Icon.h"
#include "view/menu/SoundIcon.h"
#include "view/menu/VideoIcon.h"
#include "view/popwin/LanguageRefreshTarget.h"
#include "vos/RoundData.h"
#include "vos/TongJiData.h"

#include "runtime/system/Capabilities.h"
#include "runtime/system/UrlOpener.h"
#include "runtime/ui/ViewMenuItem.h"

#include <QUrl>

using namespace gametest;

namespace {

// Chooses the options menu's items on the game screen and checks what follows: a change on the
// screen itself, a request recorded by the fake dialogs, or a call recorded by the fake
// application. SetUp gives the navigator a menu, but the screen is built only by enterScreen(), so
// a test has to call that before it uses `view`. Sound, language and the Param values are static
// and outlive a test's screen, which is why some tests put them back at the end.
class GameViewMenuTest : public GameViewFixture
{
protected:
    void SetUp() override
    {
        GameViewFixture::SetUp();
        // Needs the stage and navigator that the base SetUp has made.
        menu = new rt::ViewMenu(&stage.layer(rt::Stage::Layer::Menu));
        nav->setViewMenu(menu);
    }
    // The click goes straight to the item, so the menu need not be open.
    void choose(rt::ViewMenuItem* item) { item->dispatchEvent(rt::UIComponent::CLICK); }
    // The cast gives null for another kind of icon and for no icon, so both count as false.
    template <class Icon> bool shows(rt::ViewMenuItem* item) { return dynamic_cast<Icon*>(item->icon()); }

    rt::ViewMenu* menu = nullptr;
};

TEST_F(GameViewMenuTest, SevenItemsWithTheirLabelsAndIconsAboveThem)
{
    enterScreen();
    const QList<rt::ViewMenuItem*> items = view->viewMenuItems();
    QStringList names, labels;
    for (rt::ViewMenuItem* item : items) {
        names << item->objectName();
        // The expected labels are text keys in angle brackets, so they show which text an item
        // asks for, not a translation.
        labels << item->label();
        EXPECT_EQ(item->getStyle("iconPlacement").toString(), "top");
    }
    // Names and labels are matched by position: the sixth item, menu_l, has msg94, between msg24
    // and msg25.
    EXPECT_EQ(names, (QStringList{"menu_v", "menu_s", "menu_h", "menu_c", "menu_a", "menu_l", "menu_e"}));
    EXPECT_EQ(labels,
              (QStringList{"<msg20>", "<msg21>", "<msg22>", "<msg23>", "<msg24>", "<msg94>", "<msg25>"}));
    EXPECT_TRUE(shows<menu::VideoIcon>(view->menu_v));
    EXPECT_TRUE(shows<menu::SoundIcon>(view->menu_s));
    EXPECT_TRUE(shows<menu::HelpIcon>(view->menu_h));
    EXPECT_TRUE(shows<menu::PointIcon>(view->menu_c));
    EXPECT_TRUE(shows<menu::AboutIcon>(view->menu_a));
    EXPECT_TRUE(shows<menu::LanIcon>(view->menu_l));
    EXPECT_TRUE(shows<menu::ExitIcon>(view->menu_e));
}

TEST_F(GameViewMenuTest, TheSetupButtonOpensTheMenuWithTheScreensItems)
{
    enterScreen();
    SceneHelpers::tapItem(*view->tbar->mc->setup_btn);
    EXPECT_TRUE(menu->viewMenuOpen());
    // The lists hold pointers, so equality means the menu shows the screen's own item objects.
    EXPECT_EQ(menu->items(), view->viewMenuItems());
}

TEST_F(GameViewMenuTest, TheSoundItemSwitchesSoundAndItsIconAlwaysTellsTheTruth)
{
    // Set before the screen is built: the first icon has to be taken from the switch, not from a
    // default of "on".
    SoundFactory::soundOn = false; // switched off on an earlier visit
    enterScreen();
    EXPECT_TRUE(shows<menu::Sound2Icon>(view->menu_s));
    choose(view->menu_s);
    EXPECT_TRUE(SoundFactory::soundOn);
    EXPECT_TRUE(shows<menu::SoundIcon>(view->menu_s));
    choose(view->menu_s);
    EXPECT_FALSE(SoundFactory::soundOn);
    EXPECT_TRUE(shows<menu::Sound2Icon>(view->menu_s));
    choose(view->menu_s);
    EXPECT_TRUE(SoundFactory::soundOn);
    EXPECT_TRUE(shows<menu::SoundIcon>(view->menu_s));
}

TEST_F(GameViewMenuTest, TheHelpCoversTheStageAndATapAnywhereClosesIt)
{
    enterScreen();
    // Chosen twice on purpose; the count of overlays below relies on it.
    choose(view->menu_h);
    choose(view->menu_h);
    HelpUI* help = view->help_mc;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentItem(), view);
    EXPECT_EQ(help->zValue() >= 0, true);
    clock.runDue();
    EXPECT_EQ(help->sceneBoundingRect(), QRectF(0, 0, 320, 480));
    EXPECT_EQ(help->page()->width(), 320);
    EXPECT_EQ(help->page()->height(), 480);
    // Each child that is a HelpUI adds one, any other adds zero.
    int overlays = 0;
    for (QGraphicsItem* child : view->childItems())
        overlays += dynamic_cast<HelpUI*>(child) != nullptr;
    EXPECT_EQ(overlays, 1) << "a second choice keeps the one overlay";

    // Any point would do, since the overlay covers the whole 320x480 stage.
    SceneHelpers::tap(stage.scene(), QPointF(200, 300));
    EXPECT_EQ(view->help_mc, nullptr);
    clock.runDue();
    // The pointer is cleared at once, but the item goes by deferred deletion. No event loop is
    // running here to carry that out, so the posted deletions are sent by hand before looking for
    // the item.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SceneHelpers::findItem(stage.scene(), "help_mc"), nullptr);
}

TEST_F(GameViewMenuTest, TheHelpPageInEachLanguage)
{
    enterScreen();
    choose(view->menu_h);
    clock.runDue();
    const char* names[] = {"tw", "zh", "en", "th"};
    for (int frame = 1; frame <= 4; ++frame) {
        // The overlay stays open while the language changes, so its page has to follow without
        // being opened again.
        Langnage::setLangnage(frame);
        EXPECT_EQ(view->help_mc->page()->currentFrame(), frame);
        SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene()),
                              QStringLiteral("game/help_320x480_%1").arg(QLatin1String(names[frame - 1])));
    }
    // The language is static; back to the first one for the tests that follow.
    Langnage::setLangnage(1);
}

TEST_F(GameViewMenuTest, TheAccountQuestionOpensThePageOnlyOnYesAndTheTableStays)
{
    QStringList opened;
    // Records the address instead of opening it. The function holds a reference to the local list,
    // so it has to be removed before the test returns.
    rt::setUrlOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    Param::ACCOUNT_URL = QStringLiteral("https://member.example.test/account");
    enterScreen();
    choose(view->menu_c);
    EXPECT_EQ(dialogs.calls.last(), "ask|Help|<msg86>|<msg85>");
    dialogs.decline(dialogs.top());
    EXPECT_TRUE(opened.isEmpty());
    choose(view->menu_c);
    dialogs.accept(dialogs.top());
    EXPECT_EQ(opened, QStringList{"https://member.example.test/account"});
    // Neither answer may take the player away from the table.
    EXPECT_TRUE(app.calls.isEmpty());
    EXPECT_EQ(GameView::instance(), view);
    rt::setUrlOpener({});
}

TEST_F(GameViewMenuTest, VideoAboutLanguageAndExitOpenTheirDialogs)
{
    enterScreen();
    // Drops what entering the screen recorded, so the list below can be compared as a whole.
    dialogs.calls.clear();
    choose(view->menu_v);
    choose(view->menu_a);
    choose(view->menu_l);
    choose(view->menu_e);
    // With a bet standing the same exit item gives the alert instead of the leave-table dialog.
    Param::hasBet = true;
    choose(view->menu_e);
    EXPECT_EQ(dialogs.calls,
              (QStringList{"videoSetting", "langSet", "returnWin", "alert|Alert|<msg98>|<msg99>"}));
    // The About box is asked of the application, not of the dialogs, so it is missing from the
    // list above.
    EXPECT_EQ(app.calls, QStringList{"showAbout"});
}

TEST_F(GameViewMenuTest, LeavingClosesTheMenuAndEveryDialogTheScreenOpened)
{
    enterScreen();
    startConnections();
    choose(view->menu_l);
    choose(view->menu_a);
    choose(view->menu_v);
    TongJiData won;
    won.winScore = 250;
    roomEvent(SocketEvent::TONG_JI, QVariant::fromValue(won));
    SceneHelpers::tapItem(*view->tbar->mc->setup_btn);
    ASSERT_TRUE(menu->viewMenuOpen());
    // All must be open first, or the checks after leaving would pass without proving anything.
    ASSERT_TRUE(dialogs.langSetOpen && dialogs.gameResultOpen && dialogs.videoSettingOpen);

    leaveScreen();
    EXPECT_FALSE(menu->viewMenuOpen()) << "the next screen's first BACK is its own";
    EXPECT_FALSE(dialogs.langSetOpen);
    EXPECT_FALSE(dialogs.gameResultOpen);
    EXPECT_FALSE(dialogs.videoSettingOpen);
    // Opening and closing both go through the application, in this order.
    EXPECT_EQ(app.calls, (QStringList{"showAbout", "closeAbout"}));
}

TEST_F(GameViewMenuTest, LabelsAndCaptionsFollowTheLanguage)
{
    rt::Capabilities::setLanguages({QStringLiteral("en")});
    // A real text service takes the place of the fixture's texts. It is a local object, so the
    // fixture's own is put back before the test ends.
    ResourceUtilImp service;
    ResourceUtil::setInstance(&service);
    enterScreen();
    SocketEvent newRound(SocketEvent::NEW_ROUND, QVariant::fromValue(RoundData{}));
    // Called directly to put msg91 on the line, so there is a text on show that a language change
    // has to rewrite.
    view->gui->onNewRun(newRound); // the cards panel's line now shows a message
    ASSERT_EQ(LanguageRefreshTarget::current(), view);
    // Each language code goes with the frame number its drawn captions must show, for example "en"
    // with frame 3.
    const std::pair<QString, int> languages[] = {{"tw", 1}, {"zh", 2}, {"en", 3}, {"th", 4}};
    for (const auto& [code, frame] : languages) {
        service.setLanguage(code);
        LanguageRefreshTarget::current()->refreshLanguageTexts(); // as the language dialog does
        EXPECT_EQ(view->gui->paimc()->info_txt()->text(), service.getString("msg91")) << code.toStdString();
        for (rt::ViewMenuItem* item : view->viewMenuItems()) {
            EXPECT_FALSE(item->label().isEmpty()) << code.toStdString();
        }
        EXPECT_EQ(view->menu_h->label(), service.getString("msg22")) << code.toStdString();
        EXPECT_EQ(view->menu_l->label(), service.getString("msg94")) << code.toStdString();
        for (const char* name : {"XiazhuMC", "KaipaiMC", "LishiMC"}) {
            auto* tab = SceneHelpers::findItem(stage.scene(), name);
            ASSERT_NE(tab, nullptr);
            // The caption is taken to be the tab's first child; a tab with another child in front
            // fails the check below.
            auto* caption = dynamic_cast<rt::MovieClip*>(tab->childItems().value(0)->toGraphicsObject());
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->currentFrame(), frame) << name << " " << code.toStdString();
        }
        auto* mark = SceneHelpers::find<rt::MovieClip>(stage.scene(), "zx_mc");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->currentFrame(), frame);
    }
    leaveScreen();
    // A target left set would point at a screen that has gone.
    EXPECT_EQ(LanguageRefreshTarget::current(), nullptr);
    ResourceUtil::setInstance(&texts);
    rt::Capabilities::resetOverrides();
    SoundFactory::reset();
}

} // namespace
