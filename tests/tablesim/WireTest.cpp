/*
 * Pins the byte format between client and simulator in both directions. Output of WireWriter and
 * ServerPackets is compared with expected hex or sizes, WireReader is fed hand-written client
 * commands, and the last two tests send packets through ServerStreamDecoder to see the fields come
 * back. Numbers are big-endian, and a string follows its length in two bytes.
 */
#include "Accounts.h"
#include "ServerPackets.h"
#include "ServerStreamDecoder.h"
#include "WireReader.h"
#include "WireWriter.h"

#include <gtest/gtest.h>

using namespace tablesim;

namespace {

// Spaces in the text only set the fields apart for the eye.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// String lengths count UTF-8 bytes, so three Chinese characters of three bytes each give 9.
// writeInt() limits a value too large for 32 bits: 5000000000 becomes 7FFFFFFF, or 2147483647, and
// does not just lose its high bits.
TEST(WireWriter, EncodesTheProtocolsExamples)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"empty string", WireWriter().writeString(QString()).bytes(), "0000"},
        {"abc", WireWriter().writeString(QStringLiteral("abc")).bytes(), "0003 616263"},
        {"one Chinese character", WireWriter().writeString(QStringLiteral("中")).bytes(), "0003 E4B8AD"},
        {"three Chinese characters count 9",
         WireWriter().writeString(QStringLiteral("中文字")).bytes().left(2), "0009"},
        {"heartbeat id", WireWriter().writeShort(9999).bytes(), "270F"},
        {"server time", WireWriter().writeLong(1300000000000LL).bytes(), "0000012EAE09C800"},
        {"long -1", WireWriter().writeLong(-1).bytes(), "FFFFFFFFFFFFFFFF"},
        {"long 2^31", WireWriter().writeLong(2147483648LL).bytes(), "0000000080000000"},
        {"int 100", WireWriter().writeInt(100).bytes(), "00000064"},
        {"int -1", WireWriter().writeInt(-1).bytes(), "FFFFFFFF"},
        {"int saturates", WireWriter().writeInt(5000000000LL).bytes(), "7FFFFFFF"},
        {"odds 0.95", WireWriter().writeFloat(0.95f).bytes(), "3F733333"},
        {"odds 1", WireWriter().writeFloat(1.0f).bytes(), "3F800000"},
        {"byte -1", WireWriter().writeByte(-1).bytes(), "FF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes.toHex().toUpper(), hex(c.expected).toHex().toUpper()) << c.name;
}

TEST(WireReader, DecodesTheClientsCommands)
{
    // Bet on tie, 100; enter table a/b/c; the login's two strings.
    const QByteArray bet = hex("0006 03 00000064");
    WireReader r(bet);
    EXPECT_EQ(r.readUnsignedShort(), 6);
    EXPECT_EQ(r.readByte(), 3);
    EXPECT_EQ(r.readInt(), 100);
    // The id, area and amount take 2 + 1 + 4 bytes, the whole command.
    EXPECT_EQ(r.remaining(), 0);

    const QByteArray enter = hex("0005 0001 61 0001 62 0001 63");
    WireReader e(enter);
    EXPECT_EQ(e.readUnsignedShort(), 5);
    QString a, b, c;
    EXPECT_EQ(e.readString(a, 64), WireReader::StringResult::Ok);
    EXPECT_EQ(e.readString(b, 64), WireReader::StringResult::Ok);
    EXPECT_EQ(e.readString(c, 64), WireReader::StringResult::Ok);
    EXPECT_EQ(a + b + c, QStringLiteral("abc"));

    // The last value has only the top bit of its low half set, so it would come out negative if
    // that half were read as a signed 32-bit number.
    const QByteArray longs = hex("0000012EAE09C800 FFFFFFFFFFFFFFFF 0000000080000000");
    WireReader l(longs);
    EXPECT_EQ(l.readLong(), 1300000000000LL);
    EXPECT_EQ(l.readLong(), -1);
    EXPECT_EQ(l.readLong(), 2147483648LL);
}

// NeedMore means that the rest may still arrive, so the position must stay at the start for
// another try; Malformed means that no further bytes can make the string valid.
TEST(WireReader, StringsNeverReadPastTheBufferOrAcceptBadCounts)
{
    QString out;
    const QByteArray oneByte = hex("00");
    WireReader a(oneByte);
    EXPECT_EQ(a.readString(out, 64), WireReader::StringResult::NeedMore);
    EXPECT_EQ(a.position(), 0);

    const QByteArray shortBody = hex("0003 6162");
    WireReader b(shortBody);
    EXPECT_EQ(b.readString(out, 64), WireReader::StringResult::NeedMore);
    EXPECT_EQ(b.position(), 0) << "a partial string is not consumed";

    // 8000 read as a signed short is -32768.
    const QByteArray negative = hex("8000");
    WireReader c(negative);
    EXPECT_EQ(c.readString(out, 64), WireReader::StringResult::Malformed);

    // 0041 is 65, one above the limit of 64, and is refused before any of its body has come.
    const QByteArray tooLong = hex("0041");
    WireReader d(tooLong);
    EXPECT_EQ(d.readString(out, 64), WireReader::StringResult::Malformed);

    // A zero length is a complete string, and the FF after it stays unread.
    const QByteArray empty = hex("0000 FF");
    WireReader e(empty);
    EXPECT_EQ(e.readString(out, 64), WireReader::StringResult::Ok);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(e.remaining(), 1);
}

// The payload size leaves out the two bytes of the id. The stake list, for example, has five
// records of 1 + 4 + 4 + 4 bytes, which make 65.
TEST(ServerPackets, CommandsHaveTheirFixedLayouts)
{
    TableSetup table;
    TableStatus status;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int id;
        int payload;
    } cases[] = {
        {"new hand", ServerPackets::newHand(false, 1, 2, 15), 7, 6},
        {"new shoe", ServerPackets::newHand(true, 1, 1, 15), 13, 6},
        {"countdown", ServerPackets::countDown(3), 41, 2},
        {"betting stop", ServerPackets::bettingStop(1), 37, 8},
        {"card", ServerPackets::card(3, 51, 5, 7), 12, 4},
        {"settlement", ServerPackets::settlement(21, 100, 1000, 0, true), 9, 14},
        {"status", ServerPackets::status(status), 26, 18},
        {"stake list", ServerPackets::stakeList(table), 25, 65},
        {"stake limits", ServerPackets::stakeLimits(table.limits), 54, 16},
        {"bet result", ServerPackets::betResult(1, 900, 100, 3), 33, 10},
        {"clear-all result", ServerPackets::clearAllResult(1, 1000), 48, 5},
        {"intermission", ServerPackets::intermission(), 50, 0},
        {"ping", ServerPackets::ping(), 9999, 0},
        {"empty history", ServerPackets::history({}), 24, 1},
    };
    for (const Case& c : cases) {
        // Stops the test before a packet too short for an id is indexed below.
        ASSERT_GE(c.bytes.size(), 2) << c.name;
        EXPECT_EQ((quint8(c.bytes[0]) << 8) | quint8(c.bytes[1]), c.id) << c.name;
        EXPECT_EQ(c.bytes.size() - 2, c.payload) << c.name;
    }
    // 000c is command 12, and c8 is 200, which needs an unsigned byte.
    EXPECT_EQ(ServerPackets::card(3, 200, 5, 7).toHex(), QByteArray("000c03c80507"));
    EXPECT_EQ(ServerPackets::betResult(1, 900, 100, 3).toHex(), QByteArray("002101000003840000006403"));
    // 15 is 21, ffffff9c is -100 in two's complement and 00000384 is 900.
    EXPECT_EQ(ServerPackets::settlement(21, -100, 900, 0, true).toHex(),
              QByteArray("000915ffffff9c000003840000000001"));
}

TEST(ServerPackets, StakeListCarriesLimitsAndOddsPerAreaInOrder)
{
    TableSetup table;
    table.limits = TableLimits{100, 20000, 5000, 2000};
    // Records are 13 bytes long and start after the id, at 2 + 13 * i: 2, 15, 28, 41 and 54. The
    // maximum lies 5 bytes into a record, after the leading byte and the minimum.
    const QByteArray bytes = ServerPackets::stakeList(table);
    // Record i: a byte, min, max, odds; banker's odds 0.95 travel as 3F733333.
    EXPECT_EQ(bytes.mid(2, 13).toHex(), QByteArray("010000006400004e203f800000"));
    EXPECT_EQ(bytes.mid(15, 13).toHex(), QByteArray("020000006400004e203f733333"));
    EXPECT_EQ(bytes.mid(28 + 5, 4).toHex(), QByteArray("00001388")); // tie maximum
    // The one pair limit, 2000, serves both pair areas.
    EXPECT_EQ(bytes.mid(41 + 5, 4).toHex(), QByteArray("000007d0")); // player pair maximum
    EXPECT_EQ(bytes.mid(54 + 5, 4).toHex(), QByteArray("000007d0")); // banker pair maximum
}

TEST(ServerPackets, HistoryKeepsTheLatest127Hands)
{
    QList<HistoryEntry> hands;
    // 130 hands are three more than are sent, so hands 0, 1 and 2 drop out. The changing values
    // show which hand comes first.
    for (int i = 0; i < 130; ++i)
        hands.append({i % 2 ? 23 : 11, i % 10});
    const QByteArray bytes = ServerPackets::history(hands);
    ASSERT_EQ(bytes.size(), 2 + 1 + 2 * 127);
    EXPECT_EQ(quint8(bytes[2]), 127);
    // The first hand sent is hand 3 (odd: 23, point 3), the earliest first.
    EXPECT_EQ(quint8(bytes[3]), 23);
    EXPECT_EQ(quint8(bytes[4]), 3);
}

TEST(ServerPackets, NoticeJoinsChineseThaiEnglish)
{
    // A notice comes here without a login reply before it, so the decoder has to start in Commands
    // mode.
    ServerStreamDecoder decoder(ServerStreamDecoder::Mode::Commands);
    const auto messages = decoder.feed(
        ServerPackets::notice(QStringLiteral("中"), QStringLiteral("ไทย"), QStringLiteral("en")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].cmd, 1);
    EXPECT_EQ(messages[0].texts[0], QStringLiteral("中|||ไทย|||en"));
}

TEST(ServerPackets, RoomLoginReplyCarriesAccountBlockAndRoomDataBlock)
{
    Account account;
    account.name = QStringLiteral("demo");
    account.balance = 12345;
    account.points = 7;
    AccountTerms terms{QStringLiteral("C1"),  QStringLiteral("F1"),     10,   20000,
                       QStringLiteral("CNY"), QStringLiteral("人民币"), true, 2.5f};
    RoomInfo room;
    room.gameId = QStringLiteral("Vrell");
    room.gameName = QStringLiteral("百家乐");
    room.serverId = QStringLiteral("S1");
    room.serverName = QStringLiteral("模擬廳");
    room.desk.deskId = QStringLiteral("D01");
    room.desk.deskName = QStringLiteral("Baccarat A");
    room.desk.dealer = QStringLiteral("Anna");
    room.chips = QStringLiteral("10,50,100");

    const QByteArray reply = ServerPackets::roomLoginReply(1, &account, terms, room);
    // Delivered one byte at a time: nothing comes out before the block is complete.
    ServerStreamDecoder decoder;
    QList<ServerMessage> messages;
    for (char byte : reply)
        messages += decoder.feed(QByteArray(1, byte));
    ASSERT_FALSE(decoder.failed()) << decoder.error().toStdString();
    ASSERT_EQ(messages.size(), 1);
    const ServerMessage& m = messages[0];
    // mid(0, 7) leaves out the three numbers near the end of the room data block. 2.5 is exact as
    // a float, so it compares equal after widening.
    EXPECT_EQ(m.values.mid(0, 7), (QList<double>{1, 12345, 10, 20000, 1, 7, 2.5}));
    // The decoder reads the server name as Big5 and the other strings as UTF-8.
    EXPECT_EQ(m.texts, (QStringList{"C1", "F1", "CNY", "人民币", "Vrell", "百家乐", "S1", "模擬廳", "Anna",
                                    "D01", "Baccarat A", "10,50,100"}));

    // A refusal is the code alone, -3 as FD, even though the account and room are passed.
    EXPECT_EQ(ServerPackets::roomLoginReply(-3, &account, terms, room), hex("FD"));
    EXPECT_EQ(ServerPackets::hallLoginReply(-6), hex("FA"));
}

} // namespace
