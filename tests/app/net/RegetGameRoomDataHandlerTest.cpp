/*
 * Feeds room data blocks to the reader through a socket's test seam and checks what it announces,
 * logs and leaves unread. No listener reacts to the bytes, so a test calls handleCommand after
 * each feed, and its result tells whether the block is finished. The fixture keeps one socket and
 * one reader for a whole test, so bytes fed in steps add up and the reader carries its progress
 * from call to call.
 */
#include "NetTestSupport.h"

#include "commandhandler/RegetGameRoomDataHandler.h"
#include "events/SocketEvent.h"

#include "support/EventRecorder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace nettest;

namespace {

class RoomDataBlockTest : public ::testing::Test
{
protected:
    RoomDataBlockTest() { events.listen(tool, {SocketEvent::CHOUMA, SocketEvent::CONNECT_ERROR}); }

    bool feed(const QByteArray& bytes)
    {
        tool.socket()->feedForTesting(bytes);
        return reader.handleCommand(tool);
    }
    QStringList chips() const { return events.last(SocketEvent::CHOUMA).toStringList(); }

    SeamTool tool;
    RegetGameRoomDataHandler reader;
    EventRecorder events;
};

TEST_F(RoomDataBlockTest, WaitsForTheLengthAndTheBody)
{
    const QByteArray block = roomBlock(roomBlockBody(QStringLiteral("100,500,1000")));
    LogCapture log;
    EXPECT_FALSE(feed(block.left(1)));
    EXPECT_TRUE(log.contains(QStringLiteral("可用数据不足1:1")));
    // Six bytes have arrived by now. The two length bytes are already taken, which leaves the 4 in
    // the logged 2:4.
    EXPECT_FALSE(feed(block.mid(1, 5)));
    EXPECT_TRUE(log.contains(QStringLiteral("可用数据不足2:4")));
    EXPECT_FALSE(feed(block.mid(6, 10)));
    EXPECT_EQ(events.count(SocketEvent::CHOUMA), 0);
    EXPECT_TRUE(feed(block.mid(16) + u16(9999)));
    EXPECT_TRUE(reader.sucess());
    EXPECT_EQ(chips(), QStringList({"100", "500", "1000"}));
    EXPECT_EQ(tool.socket()->bytesAvailable(), 2) << "bytes behind the block stay for the pump";
}

TEST_F(RoomDataBlockTest, AnnouncesTheChipsOrTheDefaultsForAShortBody)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        QStringList chips;
        bool errorLogged;
    };
    const QStringList defaults = RegetGameRoomDataHandler::DEFAULT_CHOUMA.split(',');
    // An empty chip string is a complete block and splits into one empty item; the defaults stand
    // in only where the string itself cannot be read.
    const Case cases[] = {
        {"chips", roomBlockBody(QStringLiteral("5,10")), {"5", "10"}, false},
        {"empty chip string", roomBlockBody(QString()), {""}, false},
        {"ends after the stakes", roomBlockHead(), defaults, true},
        {"zero length", QByteArray(), defaults, true},
        {"trailing bytes inside the block", roomBlockBody(QStringLiteral("1,2")) + "xyz", {"1", "2"}, false},
        {"string count past the end", roomBlockHead() + u16(0x7FFF) + "ab", defaults, true},
        {"string count with the top bit set inside the block", roomBlockHead() + u16(0x8001), defaults, true},
    };
    for (const Case& c : cases) {
        SeamTool t;
        RegetGameRoomDataHandler r;
        EventRecorder rec;
        rec.listen(t, {SocketEvent::CHOUMA});
        LogCapture log;
        t.socket()->feedForTesting(roomBlock(c.body) + byte(7));
        EXPECT_TRUE(r.handleCommand(t)) << c.name;
        EXPECT_EQ(rec.last(SocketEvent::CHOUMA).toStringList(), c.chips) << c.name;
        EXPECT_EQ(log.contains(QStringLiteral("[error]")), c.errorLogged) << c.name;
        EXPECT_EQ(t.socket()->bytesAvailable(), 1) << c.name << ": exactly the block is consumed";
    }
}

TEST_F(RoomDataBlockTest, ANegativeLengthIsAProtocolError)
{
    LogCapture log;
    bool endedBeforeEvent = false;
    tool.addEventListener(SocketEvent::CONNECT_ERROR, &events,
                          [&](rt::Event&) { endedBeforeEvent = tool.manualClose; });
    // Read as a signed short, 0x8000 is -32768. The hundred bytes behind it rule out a plain wait
    // for more data as the cause of the false result.
    EXPECT_FALSE(feed(u16(0x8000) + QByteArray(100, 'x')));
    EXPECT_EQ(events.types(), QStringList({SocketEvent::CONNECT_ERROR}));
    EXPECT_TRUE(endedBeforeEvent);
    EXPECT_TRUE(log.contains(QStringLiteral("[error]")));
}

TEST_F(RoomDataBlockTest, ResetStartsAFreshBlock)
{
    // The reader now waits for 50 body bytes. Without the reset it would take them from the next
    // block, starting with that block's length prefix.
    EXPECT_FALSE(feed(u16(50)));
    reader.reset();
    rt::ByteArray dropped;
    tool.socket()->readBytes(dropped, 0, 0);
    EXPECT_TRUE(feed(roomBlock(roomBlockBody(QStringLiteral("9")))));
    EXPECT_EQ(chips(), QStringList({"9"}));
}

} // namespace
