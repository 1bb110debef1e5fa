// The room connection with the registry's real handlers behind the room data block.

#include "NetTestSupport.h"

#include "ApplicationServices.h"
#include "Param.h"
#include "commandhandler/CommandManager.h"
#include "events/SocketEvent.h"
#include "net/GameSocket.h"
#include "net/RoomSocketTool.h"

#include "runtime/core/ManualClock.h"

#include "support/EventRecorder.h"
#include "support/FakeApplication.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace nettest;

namespace {

class RoomWithServerCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CommandManager::clear();
        CommandManager::initCommands();
        events.listen(room, {SocketEvent::CHOUMA, SocketEvent::TIME_OUT, SocketEvent::REFAPAI,
                             SocketEvent::TONG_JI, SocketEvent::LOGIN_SECUSS, SocketEvent::CONNECT_ERROR});
        room.connectForTesting();
        // The login packet goes out here, so a test can begin directly with the server's reply.
        room.login(QStringLiteral("alice"), QStringLiteral("pw"));
    }
    void TearDown() override
    {
        CommandManager::clear();
    }

    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    KnownTexts texts;
    FakeApplication app;
    RoomSocketTool room;
    EventRecorder events;
};

TEST_F(RoomWithServerCommandsTest, CommandsInTheBlocksChunkComeBeforeTheLogin)
{
    // Intermission, game over, ping and a re-deal behind the block.
    room.socket()->feedForTesting(acceptedReply() + roomBlock(roomBlockBody("1")) + u16(50) + u16(51) +
                                  u16(9999) + u16(56));
    // Four commands give only two events: the ping raises none of those listened for, and game
    // over shows itself as the dialog checked next.
    EXPECT_EQ(events.types(), QStringList({SocketEvent::CHOUMA, SocketEvent::TIME_OUT, SocketEvent::REFAPAI,
                                           SocketEvent::LOGIN_SECUSS}));
    EXPECT_EQ(app.calls, QStringList({"showExitMsg|<msg0>|<msg4>"}));
    EXPECT_TRUE(room.socket()->connected()) << "game over leaves the room open";
}

TEST_F(RoomWithServerCommandsTest, ASettlementWithLockZeroEndsTheRoomThenReportsIt)
{
    room.socket()->feedForTesting(acceptedReply() + roomBlock(roomBlockBody("1")));
    // Drops the chips and the login success, leaving only what the settlement causes.
    events.clear();
    bool endedBeforeEvent = false;
    room.addEventListener(SocketEvent::CONNECT_ERROR, &events,
                          [&](rt::Event&) { endedBeforeEvent = room.manualClose; });
    LogCapture log;
    // Winner 21, win score, balance, points, lock 0; a ping behind it is never read.
    room.socket()->feedForTesting(u16(9) + byte(21) + i32(100) + i32(900) + i32(0) + byte(0) + u16(9999));
    EXPECT_EQ(events.types(), QStringList({SocketEvent::TONG_JI, SocketEvent::CONNECT_ERROR}));
    EXPECT_EQ(events.last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_CLOSED);
    EXPECT_TRUE(endedBeforeEvent);
    // The log names command -1 and not 9999, which shows that the ping's bytes were not taken as
    // the next command.
    EXPECT_TRUE(log.contains(QStringLiteral("未能识别的指令：-1")));
}

TEST_F(RoomWithServerCommandsTest, ANegativeHistoryCountEndsTheRoomThenReportsIt)
{
    room.socket()->feedForTesting(acceptedReply() + roomBlock(roomBlockBody("1")));
    events.clear();
    // The count -1 goes out as 0xFFFF and is read back signed. Sixteen more bytes follow, so the
    // room does not end for lack of data. No history event comes before the error.
    room.socket()->feedForTesting(u16(24) + u16(-1) + QByteArray(16, '\0'));
    EXPECT_EQ(events.types(), QStringList({SocketEvent::CONNECT_ERROR}));
    EXPECT_TRUE(room.manualClose);
}

} // namespace
