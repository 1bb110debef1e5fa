// Table entry, new hand and shoe, countdown, card reveal and notice commands:
// log lines, the live-bet flag, wall-clock offset, notice parts and the string
// readers' progress and failure.

#include "HandlerFixture.h"

#include "Param.h"
#include "commandhandler/BeginOpenPaiHandler.h"
#include "commandhandler/ClientLoginDeskHandler.h"
#include "commandhandler/CountDownHandler.h"
#include "commandhandler/NewRoundHandler.h"
#include "commandhandler/NewRunHandler.h"
#include "commandhandler/UpdateMessageHandler.h"
#include "support/LogCapture.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Feeds round, clock and text commands to their handlers and compares events, log lines and the
// live-bet flag. Fixed-size commands are sent whole; the string commands are also cut in the
// middle or given a bad length, because their readers keep progress inside the handler between
// calls. Such a handler must be called again as the same object until it returns true, and it then
// has to start over for the next command. Where several commands arrive together, the registry
// driver separates them.
TEST(RoundHandlersTest, NewHandAndShoeClearTheBetFlagAndLog)
{
    struct Case
    {
        std::shared_ptr<BaseCommandHandler> handler;
        QString log;
    };
    const Case cases[] = {
        {std::make_shared<NewRoundHandler>(), QStringLiteral("[debug]-[新局开始:Round=2]")},
        {std::make_shared<NewRunHandler>(), QStringLiteral("[debug]-[新轮开始:RunID=7 RoundID=2]")},
    };
    for (const Case& c : cases) {
        // The same handler object serves both passes, so it also has to work a second time.
        // Starting from false shows that the flag is cleared and not toggled.
        for (bool before : {true, false}) {
            Param::hasBet = before;
            LogCapture log;
            TestSocketTool skt;
            // Three 16-bit values: the run line logs the 7 and the 2, the round line only the 2.
            skt.feed(Bytes().i16(7).i16(2).i16(15));
            ASSERT_TRUE(c.handler->handleCommand(skt));
            EXPECT_FALSE(Param::hasBet);
            EXPECT_EQ(log.lines, QStringList{c.log});
        }
    }
}

TEST(RoundHandlersTest, CountDownLogsTheSeconds)
{
    LogCapture log;
    TestSocketTool skt;
    // 0xFFFF is read as a signed 16-bit value and gives -1, which the event carries as a double.
    skt.feed(Bytes().i16(0xFFFF));
    ASSERT_TRUE(CountDownHandler().handleCommand(skt));
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("[debug]-[倒计时:-1]")});
    EXPECT_EQ(skt.recorder.last(SocketEvent::COUNT_DOWN), QVariant(-1.0));
}

// The handler reads the real clock, so its result can only be bracketed. Local time lies between
// before and after, hence the offset lies between before + 60000 - after and 60000. If 5 ms pass,
// anything from 59995 to 60000 is right.
TEST(RoundHandlersTest, CardRevealCarriesServerMinusLocalTime)
{
    const qint64 ahead = 60000;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    LogCapture log;
    TestSocketTool skt;
    // Two commands of 8 bytes wait together; each call takes one. The second has server time 0, so
    // its offset is minus the local time, at most -before.
    skt.feed(Bytes().i64(before + ahead).i64(0));
    BeginOpenPaiHandler handler;
    ASSERT_TRUE(handler.handleCommand(skt));
    ASSERT_TRUE(handler.handleCommand(skt));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const auto& events = skt.recorder.entries();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_LE(events[0].data.toDouble(), double(ahead));
    EXPECT_GE(events[0].data.toDouble(), double(before + ahead - after));
    // A server clock behind ours gives a negative offset.
    EXPECT_LE(events[1].data.toDouble(), double(-before));
    EXPECT_EQ(log.lines.value(0), QStringLiteral("[debug]-[等待開牌--停止押分]"));
}

TEST(UpdateMessageHandlerTest, PartsComeOutChineseEnglishThai)
{
    // The text arrives as Chinese, Thai, English, so the second and third parts change places: A,
    // B, C comes out as A, C, B. Absent parts become empty and a fourth is dropped. With four bars
    // the first three are the separator and the last belongs to the second part.
    const std::pair<QString, QStringList> cases[] = {
        {"A|||B|||C", {"A", "C", "B"}},
        {"A", {"A", "", ""}},
        {"A|||B", {"A", "", "B"}},
        {"A||||||C", {"A", "C", ""}},
        {"A|||B|||C|||D", {"A", "C", "B"}},
        {"A||||", {"A", "", "|"}},
        {"", {"", "", ""}},
        {"|||", {"", "", ""}},
    };
    for (const auto& [text, parts] : cases) {
        SCOPED_TRACE(text.toStdString());
        TestSocketTool skt;
        skt.feed(Bytes().str(text));
        ASSERT_TRUE(UpdateMessageHandler().handleCommand(skt));
        EXPECT_EQ(skt.recorder.last(SocketEvent::UPDATE_MESSAGE).toStringList(), parts);
    }
}

TEST(UpdateMessageHandlerTest, TwoNoticesInOneDeliveryEachFromAFreshReader)
{
    CommandManager::initCommands();
    TestSocketTool skt;
    RegistryDriver driver;
    skt.feed(Bytes().i16(1).str("one|||th|||en").i16(1).str("two"));
    driver.run(skt);
    const auto& events = skt.recorder.entries();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data.toStringList(), (QStringList{"one", "en", "th"}));
    // The second notice has one part only; leftovers of the first would show up in the two empty
    // places.
    EXPECT_EQ(events[1].data.toStringList(), (QStringList{"two", "", ""}));
}

TEST(ClientLoginDeskHandlerTest, LaterReadersWaitUntilTheFirstStringIsDone)
{
    LogCapture log;
    TestSocketTool skt;
    ClientLoginDeskHandler handler;
    // One object for both deliveries: after the first call the count of 5 has been taken from the
    // socket and exists only in its reader.
    const QByteArray payload = Bytes().str("Vrell").str("S1").str("D9");
    skt.feed(payload.left(4)); // count and two bytes of "Vrell"
    EXPECT_FALSE(handler.handleCommand(skt));
    EXPECT_FALSE(handler.gameIDReader.success());
    EXPECT_FALSE(handler.serverIDReader.success());
    EXPECT_FALSE(handler.deskIDReader.success());
    EXPECT_EQ(skt.sock().bytesAvailable(), 2) << "the reader waits for the whole body";

    skt.feed(payload.mid(4));
    ASSERT_TRUE(handler.handleCommand(skt));
    EXPECT_EQ(render(skt.recorder.last(SocketEvent::CLIENT_LOGIN_DESK)),
              QStringLiteral("{gameID=\"Vrell\";serverID=\"S1\";deskID=\"D9\"}"));
    EXPECT_EQ(log.lines, QStringList{QStringLiteral(
                             "[debug]-[result.gameID=Vrell result.serverID=S1 result.deskID=D9]")});
    EXPECT_FALSE(handler.gameIDReader.success()) << "fresh readers for the next command";
}

// A count with the top bit set can never be satisfied: the room ends instead of
// waiting forever, and the handler is ready for a clean stream afterwards.
TEST(StringCommandsTest, ImpossibleStringCountIsAProtocolError)
{
    // The bad count stands in the first, second and third string of command 5 and in the only
    // string of command 1, so each reader's failure path is taken.
    const std::pair<int, QByteArray> cases[] = {
        {5, Bytes().i16(0x8000)},
        {5, Bytes().str("Vrell").i16(0xFFFF)},
        {5, Bytes().str("Vrell").str("S1").i16(0x9000)},
        {1, Bytes().i16(0xFFFE)},
    };
    for (const auto& [cmd, bytes] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        CommandManager::initCommands();
        auto handler = CommandManager::handlerFor(cmd);
        TestSocketTool skt;
        // Eight more bytes are waiting, so the outcome does not come from a socket that has simply
        // run dry.
        skt.feed(bytes + QByteArray(8, '\0'));
        EXPECT_TRUE(handler->handleCommand(skt)) << "the command is dropped, not left pending";
        EXPECT_EQ(skt.protocolErrors.size(), 1);
        EXPECT_FALSE(skt.sock().connected());
        EXPECT_TRUE(skt.recorder.entries().empty());

        // The same handler object reads a good command from scratch.
        TestSocketTool next;
        next.feed(cmd == 5 ? Bytes().str("a").str("b").str("c").bytes() : Bytes().str("x").bytes());
        EXPECT_TRUE(handler->handleCommand(next));
        EXPECT_EQ(next.recorder.entries().size(), 1u);
    }
}

} // namespace
