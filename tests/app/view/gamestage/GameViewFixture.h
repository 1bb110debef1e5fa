#pragma once
// A game screen on a stage behind a navigator, with the hall and room
// connections of its own, each facing a scripted peer on loopback, the dialogs
// and the application recorded, message texts shown as their keys ("<msg11>")
// and time on a manual clock.

#include "app/net/NetTestSupport.h"

#include "Param.h"
#include "commandhandler/CommandManager.h"
#include "events/SocketEvent.h"
#include "net/GameSocket.h"
#include "net/HallSocketTool.h"
#include "net/RoomSocketTool.h"
#include "sound/SoundFactory.h"
#include "view/ActionBar.h"
#include "view/gamestage/GameView.h"
#include "view/gamestage/TitleBar.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewNavigator.h"

#include "support/FakeApplication.h"
#include "support/FakeTableDialogs.h"
#include "support/LogCapture.h"
#include "support/SceneHelpers.h"
#include "support/ScriptedPeer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace gametest {

using namespace nettest;

inline const QByteArray kDigestOfPw = QByteArrayLiteral("8FE4C11451281C094A6578E6DDBF5EED");
inline const QByteArray kOpening = QByteArrayLiteral("\x00\x01");

// The player "alice" and table A, at a hall and a room on these loopback ports.
inline void sitAt(quint16 hallPort, quint16 roomPort)
{
    Param::userName = QStringLiteral("alice");
    Param::passWord = QStringLiteral("pw");
    Param::HALL_SOCKET_IP = QStringLiteral("127.0.0.1");
    Param::HALL_SOCKET_PORT = hallPort;
    Param::SOCKET_IP = QStringLiteral("127.0.0.1");
    Param::SOCKET_PORT = roomPort;
    Param::GAME_ID = QStringLiteral("Vrell");
    Param::SERVER_ID = QStringLiteral("S1");
    Param::DESK_ID = QStringLiteral("D01");
    Param::DESK_NAME = QStringLiteral("A");
}

// The hall accepts the login; the room connection (the room's nth) opens and logs in.
inline void hallAcceptsLogin(ScriptedPeer& hallPeer, HallSocketTool& hall, ScriptedPeer& roomPeer,
                             int nth = 1)
{
    ASSERT_TRUE(hallPeer.expect(str("alice") + str(kDigestOfPw)));
    ASSERT_TRUE(hallPeer.send(byte(1), {}, hall.socket()));
    ASSERT_TRUE(roomPeer.waitForConnections(nth));
    ASSERT_TRUE(roomPeer.expect(kOpening + str("alice") + str(kDigestOfPw)));
}

// The room's login reply and data block: the room login succeeds and the table is entered.
inline void roomAcceptsLogin(ScriptedPeer& roomPeer, RoomSocketTool& room, qint64 balance = 12345)
{
    ASSERT_TRUE(roomPeer.send(acceptedReply(balance) + roomBlock(roomBlockBody("5,10")), {}, room.socket()));
    ASSERT_TRUE(roomPeer.expect(u16(5) + str("Vrell") + str("S1") + str("D01")));
}

class GameViewFixture : public ::testing::Test
{
public: // the failure tables drive it from plain functions
    void SetUp() override
    {
        Param::stageWidth = 320;
        Param::stageHeight = 480;
        sitAt(hallPeer.port(), roomPeer.port());
        Param::balance = 0;
        Param::run = QString();
        Param::round = QString();
        Param::hasBet = false;
        SoundFactory::soundOn = true;
        nav = new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen));
        nav->validateNow();
    }

    void TearDown() override
    {
        leaveScreen();
        CommandManager::clear();
    }

    // The table list hands its busy dialog over, then the game screen replaces it.
    void enterScreen()
    {
        dialogs.showLoading(QStringLiteral("<msg83>"));
        view = new GameView;
        nav->replaceView(view, rt::ViewNavigator::Transition::None);
        clock.runDue();
        ASSERT_EQ(GameView::instance(), view);
    }

    // Another screen replaces the game screen.
    void leaveScreen()
    {
        if (!view)
            return;
        nav->replaceView(new rt::View, rt::ViewNavigator::Transition::None);
        clock.runDue();
        view = nullptr;
    }

    // The 1000 ms wait passes: the hall connect starts.
    void startConnections()
    {
        clock.advance(GameView::kStartDelayMs);
        ASSERT_TRUE(hallPeer.waitForConnections(1));
    }

    void hallAcceptsLogin() { gametest::hallAcceptsLogin(hallPeer, hall, roomPeer); }
    void roomAcceptsLogin(qint64 balance = 12345) { gametest::roomAcceptsLogin(roomPeer, room, balance); }

    void enterTable()
    {
        enterScreen();
        startConnections();
        hallAcceptsLogin();
        roomAcceptsLogin();
    }

    bool waitForBox()
    {
        return QTest::qWaitFor([&] { return dialogs.top() != 0; }, ScriptedPeer::kWaitMs);
    }

    // The open boxes showing this message.
    int boxesWith(const QString& message) const
    {
        int n = 0;
        for (auto id : dialogs.openBoxes())
            n += dialogs.box(id).message == message;
        return n;
    }

    // A room event as the connection layer raises it.
    void roomEvent(const QString& type, const QVariant& data = {})
    {
        SocketEvent event(type, data);
        room.dispatchEvent(event);
    }

    QString titleText(rt::TextField* ActionBar::*field) const { return (view->tbar->mc->*field)->text(); }

    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    KnownTexts texts;
    LogCapture log;
    FakeApplication app;
    FakeTableDialogs dialogs;
    ScriptedPeer hallPeer;
    ScriptedPeer roomPeer;
    HallSocketTool hall;
    RoomSocketTool room;
    rt::Stage stage{rt::Stage::Metrics{QSize(320, 480), 160}};
    rt::ViewNavigator* nav = nullptr;
    GameView* view = nullptr;
};

} // namespace gametest
