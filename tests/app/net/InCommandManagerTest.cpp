/*
 * Checks how InCommandManager turns the bytes waiting in a tool's socket into handler calls. An
 * update reads a two-byte id, finds the handler in the CommandManager registry and lets it take
 * its payload, then goes on with the next id. A handler that runs short of bytes stays pending and
 * is resumed by a later update. Handlers dispatch their results on the tool, so the recorded order
 * shows what ran. The registry is static and has to be cleared around each test.
 */
#include "NetTestSupport.h"
#include "TestHandlers.h"

#include "commandhandler/ClientLoginDeskHandler.h"
#include "commandhandler/CommandManager.h"
#include "commandhandler/GetHistoryHandler.h"
#include "commandhandler/UpdateMessageHandler.h"
#include "events/SocketEvent.h"
#include "net/InCommandManager.h"
#include "vos/ClientLoginDeskData.h"

#include "support/EventRecorder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nettest;

namespace {

// Registers two simple handlers and feeds bytes straight into the socket, so no network or timer
// takes part.
class InCommandManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CommandManager::clear();
        // The number is the payload length in bytes: id 100 needs four more bytes, while id 9999
        // is complete by itself.
        a = std::make_shared<FixedHandler>(QStringLiteral("a"), 4);
        b = std::make_shared<FixedHandler>(QStringLiteral("b"), 0);
        CommandManager::registerCommandHandler(100, QStringLiteral("A"), a);
        CommandManager::registerCommandHandler(9999, QStringLiteral("PING"), b);
        events.listen(tool, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("closed"),
                             SocketEvent::CONNECT_ERROR});
    }
    void TearDown() override { CommandManager::clear(); }

    void feed(const QByteArray& bytes)
    {
        // The bytes go in at once and a single update follows, so that update has to work through
        // all the complete commands.
        tool.socket()->feedForTesting(bytes);
        pump.update();
    }

    // The tool must stay above the pump, which is built from it, and above the recorder, which
    // listens to it and is destroyed first.
    SeamTool tool;
    InCommandManager pump{tool};
    EventRecorder events;
    std::shared_ptr<FixedHandler> a;
    std::shared_ptr<FixedHandler> b;
};

TEST_F(InCommandManagerTest, RunsEveryCompleteCommandInOrderAndKeepsAPartialId)
{
    // Fifteen bytes: 6 + 2 + 6 make three whole commands, and the last is the first half of id
    // 9999. Half an id must stay in the socket until the 0x0F arrives.
    feed(u16(100) + i32(1) + u16(9999) + u16(100) + i32(2) + byte(0x27));
    EXPECT_EQ(events.types(), QStringList({"a", "b", "a"}));
    EXPECT_EQ(tool.socket()->bytesAvailable(), 1);
    feed(byte(0x0F));
    EXPECT_EQ(events.types(), QStringList({"a", "b", "a", "b"}));
    EXPECT_EQ(tool.socket()->bytesAvailable(), 0);
}

TEST_F(InCommandManagerTest, ResumesThePendingHandlerWithoutReadingANewId)
{
    // Two of the four payload bytes, so the handler is entered, cannot finish and stays pending.
    feed(u16(100) + QByteArray("\x00\x00", 2));
    EXPECT_TRUE(pump.hasPending());
    EXPECT_EQ(a->calls, 1);
    // The rest of the payload starts with bytes that would read as id 9999.
    feed(QByteArray("\x27\x0F", 2) + u16(9999));
    EXPECT_FALSE(pump.hasPending());
    EXPECT_EQ(a->calls, 2);
    ASSERT_EQ(events.types(), QStringList({"a", "b"}));
    // The payload is joined from both feeds: 0000 from the first and 270f from the second.
    EXPECT_EQ(events.entries()[0].data.toString(), QStringLiteral("0000270f"));
}

TEST_F(InCommandManagerTest, PendingHandlerSurvivesARefillOfTheRegistry)
{
    feed(u16(100) + byte(1));
    CommandManager::registerCommandHandler(100, QStringLiteral("A"),
                                           std::make_shared<FixedHandler>("other", 4));
    // The pump holds on to the handler object itself and does not look the id up again. The new
    // handler would dispatch "other", which is not recorded, and the list would stay empty.
    feed(QByteArray(3, '\0'));
    EXPECT_EQ(events.types(), QStringList({"a"}));
}

TEST_F(InCommandManagerTest, ResetDropsThePendingHandler)
{
    feed(u16(100) + byte(1));
    pump.reset();
    rt::ByteArray dropped;
    // The reset concerns the handler and not the socket, so the test empties the stream itself; a
    // length of 0 takes all that is waiting.
    tool.socket()->readBytes(dropped, 0, 0);
    // Had the handler still been pending, these two bytes would have gone into its payload instead
    // of being read as an id.
    feed(u16(9999));
    EXPECT_EQ(events.types(), QStringList({"b"}));
}

TEST_F(InCommandManagerTest, ResetAlsoDropsWhatThePendingHandlerHadRead)
{
    // Handler objects that are not replaced serve the next connection too.
    CommandManager::registerCommandHandler(24, QStringLiteral("GET_HISTORY_RETURN"),
                                           std::make_shared<GetHistoryHandler>());
    CommandManager::registerCommandHandler(1, QStringLiteral("UPDATE_MESSAGE"),
                                           std::make_shared<UpdateMessageHandler>());
    CommandManager::registerCommandHandler(5, QStringLiteral("client login desk!"),
                                           std::make_shared<ClientLoginDeskHandler>());
    struct Case
    {
        const char* name;
        QByteArray abandoned;
        QByteArray next;
        QString type;
        std::function<QString(const QVariant&)> first;
        QString expected;
    };
    // Each abandoned command stops inside a field. The history promises 3 entries and sends one
    // byte, the notice promises 10 bytes and sends 3, and the table entry has read "g" and part of
    // its second string. Anything kept would spoil the next command: a list of the wrong size, a
    // text of the wrong length, or "g" in gameID where "x" belongs.
    const Case cases[] = {
        {"history count", u16(24) + byte(3) + byte(11), u16(24) + byte(1) + byte(23) + byte(9),
         SocketEvent::GET_HISTORY, [](const QVariant& d) { return QString::number(d.toList().size()); }, "1"},
        {"notice count", u16(1) + u16(10) + "abc", u16(1) + str("A|||B|||C"), SocketEvent::UPDATE_MESSAGE,
         [](const QVariant& d) { return d.toList().value(0).toString(); }, "A"},
        {"table entry's second string", u16(5) + str("g") + u16(5) + "se",
         u16(5) + str("x") + str("y") + str("z"), SocketEvent::CLIENT_LOGIN_DESK,
         [](const QVariant& d) { return d.value<ClientLoginDeskData>().gameID; }, "x"},
    };
    for (const Case& c : cases) {
        EventRecorder rec;
        rec.listen(tool, {c.type});
        feed(c.abandoned);
        ASSERT_TRUE(pump.hasPending()) << c.name;
        // The connection ends; the next one starts with a clean stream.
        pump.reset();
        rt::ByteArray dropped;
        tool.socket()->readBytes(dropped, 0, 0);
        feed(c.next);
        EXPECT_FALSE(pump.hasPending()) << c.name;
        ASSERT_EQ(rec.count(c.type), 1) << c.name;
        EXPECT_EQ(c.first(rec.last(c.type)), c.expected) << c.name;
    }
}

TEST_F(InCommandManagerTest, UnknownIdsEndTheConnectionThenReportIt)
{
    struct Case
    {
        QByteArray id;
        QString log;
    };
    // Ids are read as signed 16-bit numbers, so FF FF is reported as -1.
    for (const Case& c : {Case{u16(2), QStringLiteral("未能识别的指令：2")},
                          Case{QByteArray("\xFF\xFF", 2), QStringLiteral("未能识别的指令：-1")}}) {
        // An unknown id ends the connection, so each case needs its own tool and pump.
        SeamTool t;
        InCommandManager p(t);
        EventRecorder rec;
        bool endedBeforeEvent = false;
        // Takes down manualClose at the moment of the event, which proves the order: the
        // connection is ended first and reported afterwards. Looking at the flag after the update
        // could not tell the two apart.
        t.addEventListener(SocketEvent::CONNECT_ERROR, &rec,
                           [&](rt::Event&) { endedBeforeEvent = t.manualClose; });
        rec.listen(t, {SocketEvent::CONNECT_ERROR, QStringLiteral("b")});
        LogCapture log;
        // Id 9999 is registered, so it would record "b" if reading went on past the unknown id.
        t.socket()->feedForTesting(c.id + u16(9999));
        p.update();
        EXPECT_TRUE(log.contains(c.log)) << c.log.toStdString();
        EXPECT_EQ(rec.types(), QStringList({SocketEvent::CONNECT_ERROR}))
            << "bytes behind the id are not read";
        EXPECT_EQ(rec.last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_CLOSED);
        EXPECT_TRUE(endedBeforeEvent);
        EXPECT_FALSE(t.socket()->connected());
    }
}

TEST_F(InCommandManagerTest, ASocketClosedByAHandlerEndsTheConnectionThenReportsIt)
{
    CommandManager::registerCommandHandler(9, QStringLiteral("TONGJI"), std::make_shared<ClosingHandler>());
    LogCapture log;
    // After the handler has closed the socket, the pump tries the next id and gets -1 instead of
    // the 9999 that was fed. The closed socket thus ends the same way as an unknown id.
    feed(u16(9) + u16(9999));
    EXPECT_EQ(events.types(), QStringList({"closed", SocketEvent::CONNECT_ERROR}));
    EXPECT_TRUE(log.contains(QStringLiteral("未能识别的指令：-1")));
    EXPECT_TRUE(tool.manualClose);
}

TEST_F(InCommandManagerTest, TheGameScreensOwnEndDuringARunIsNotReported)
{
    // The listener ends the connection through the tool while the handler is still dispatching.
    // The pump must notice this when it gets control back: it neither runs the waiting command nor
    // reports an end that the caller asked for.
    tool.addEventListener(QStringLiteral("a"), &events, [this](rt::Event&) { tool.disconnectAndExit(); });
    feed(u16(100) + i32(1) + u16(9999));
    EXPECT_EQ(events.types(), QStringList({"a"}));
}

TEST_F(InCommandManagerTest, AHandlerReadingPastTheWaitingBytesIsAProtocolError)
{
    CommandManager::registerCommandHandler(3, QStringLiteral("BAD"), std::make_shared<OverreadingHandler>());
    LogCapture log;
    // One byte waits and the handler reads beyond it. This is not taken as a command to be
    // continued later: the connection ends and nothing stays pending. Handlers must therefore
    // check what is available before they read.
    feed(u16(3) + byte(1));
    EXPECT_EQ(events.types(), QStringList({SocketEvent::CONNECT_ERROR}));
    EXPECT_TRUE(tool.manualClose);
    EXPECT_FALSE(pump.hasPending());
}

} // namespace
