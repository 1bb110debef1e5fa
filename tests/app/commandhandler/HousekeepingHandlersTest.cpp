// Ping, game over, intermission and the read-and-drop commands.

#include "HandlerFixture.h"

#include "commandhandler/GameOverHandler.h"
#include "commandhandler/GetAllBetRetrunHandler.h"
#include "commandhandler/PauseOrGoonHandler.h"
#include "commandhandler/ZhongChangXiuXiHandler.h"
#include "support/LogCapture.h"
#include "vos/TimeOutData.h"

#include <gtest/gtest.h>

namespace {

// Checks commands that mostly log, call the application or just take their bytes off the socket.
// Some tests call a handler directly to see when it waits; others send several ids through the
// registry driver, where a wrong payload length would shift the ids behind it. The fake
// application, the fake texts and the log capture are installed by constructing them, so they have
// to exist before the handler runs.
TEST(GameOverHandlerTest, OpensOneExitMessagePerCommand)
{
    FakeTexts texts({{QStringLiteral("msg0"), QStringLiteral("Exit game")},
                     {QStringLiteral("msg4"), QStringLiteral("The game has ended!")}});
    FakeApplication app;
    CommandManager::initCommands();
    TestSocketTool skt;
    RegistryDriver driver;
    skt.feed(Bytes().i16(51).i16(51).i16(9999));
    driver.run(skt);

    EXPECT_EQ(app.calls, QStringList(2, QStringLiteral("showExitMsg|Exit game|The game has ended!")));
    // The room stays open and the next command is handled.
    EXPECT_TRUE(skt.sock().connected());
    // The driver reads an id only while the socket is connected, so nothing left means it got past
    // both 51s and took 9999 too.
    EXPECT_EQ(skt.sock().bytesAvailable(), 0);
}

TEST(GameOverHandlerTest, WithoutAnApplicationOnlyLogs)
{
    LogCapture log;
    TestSocketTool skt;
    EXPECT_TRUE(GameOverHandler().handleCommand(skt));
    EXPECT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.value(0).startsWith(QStringLiteral("[warn]-")));
}

TEST(GameOverHandlerTest, WithoutATextServiceTheMessageIsStillShown)
{
    FakeApplication app;
    TestSocketTool skt;
    EXPECT_TRUE(GameOverHandler().handleCommand(skt));
    // With no text table installed the wording is left open; only the single call counts.
    EXPECT_EQ(app.calls.size(), 1);
}

TEST(ZhongChangXiuXiHandlerTest, AnnouncesTheIntermissionAsARecord)
{
    LogCapture log;
    TestSocketTool skt;
    ASSERT_TRUE(ZhongChangXiuXiHandler().handleCommand(skt));
    const QVariant data = skt.recorder.last(SocketEvent::TIME_OUT);
    ASSERT_TRUE(data.canConvert<TimeOutData>());
    EXPECT_EQ(data.value<TimeOutData>().type, 1);
    EXPECT_EQ(log.lines,
              QStringList{QStringLiteral(
                  "[debug]-[中场休息]-{com.zorvane.vrell.commandhandler::ZhongChangXiuXiHandler}")});
}

TEST(HousekeepingHandlersTest, PingAfterBetAndBalanceInOneDelivery)
{
    LogCapture log;
    CommandManager::initCommands();
    TestSocketTool skt;
    RegistryDriver driver;
    // An id is found only where the payload before it ends. One byte too many or too few would
    // shift the rest, and the ping line or the time-out event would be missing.
    skt.feed(Bytes().i16(27).raw(QByteArray(24, '\x01')).i16(9999).i16(55).i16(50));
    driver.run(skt);
    EXPECT_EQ(skt.sock().bytesAvailable(), 0);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("[debug]-[Ping response]")));
    EXPECT_EQ(skt.recorder.types(), QStringList{SocketEvent::TIME_OUT});
}

TEST(HousekeepingHandlersTest, AllBetsWaitsForTwentyBytesAndTakesNoMore)
{
    TestSocketTool skt;
    GetAllBetRetrunHandler handler;
    // One byte short of the 20 needed: the handler waits and leaves all 19 unread.
    skt.feed(QByteArray(19, '\x7F'));
    EXPECT_FALSE(handler.handleCommand(skt));
    EXPECT_EQ(skt.sock().bytesAvailable(), 19);
    // The zero is the twentieth byte; the id behind it must still read as 9999 afterwards.
    skt.feed(Bytes().i8(0).i16(9999));
    EXPECT_TRUE(handler.handleCommand(skt));
    EXPECT_EQ(skt.sock().bytesAvailable(), 2);
    EXPECT_EQ(skt.sock().readShort(), 9999);
}

TEST(HousekeepingHandlersTest, PauseReadsBothValuesOnceComplete)
{
    TestSocketTool skt;
    PauseOrGoonHandler handler;
    // Two of the three bytes. Both stay unread, so the first value is not lost or taken twice when
    // the last byte arrives.
    skt.feed(Bytes().i8(1).i8(0));
    EXPECT_FALSE(handler.handleCommand(skt));
    EXPECT_EQ(skt.sock().bytesAvailable(), 2);
    skt.feed(Bytes().i8(5));
    EXPECT_TRUE(handler.handleCommand(skt));
    EXPECT_EQ(skt.sock().bytesAvailable(), 0);
}

} // namespace
