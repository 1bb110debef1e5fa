/*
 * Pins down the byte layout of strings and longs on the connection, mostly by feeding hex bytes to
 * a socket that is only marked as connected. A string is a two-byte big-endian count of bytes,
 * then UTF-8. readString() needs the whole string at hand and throws otherwise, while
 * SocketStringReader keeps its progress between calls and reports through success() and failed().
 * One test opens a real connection to a scripted peer.
 */
#include "net/GameSocket.h"
#include "net/SocketStringReader.h"
#include "net/VrellByteArray.h"

#include "runtime/core/Event.h"
#include "runtime/net/EOFError.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class WireTest : public ::testing::Test
{
protected:
    WireTest() { socket.setConnectedForTesting(true); }
    GameSocket socket;
};

TEST(GameSocketTest, MadeWithHostAndPortItConnects)
{
    ScriptedPeer peer;
    GameSocket socket(QStringLiteral("127.0.0.1"), peer.port());
    EventRecorder events;
    events.listen(socket, {GameSocket::CONNECT, GameSocket::IO_ERROR});
    // Waiting for either event lets a refused connection show up at once as the wrong type, not as
    // a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.entries().empty(); }, ScriptedPeer::kWaitMs));
    EXPECT_EQ(events.types(), QStringList{GameSocket::CONNECT});
    EXPECT_TRUE(peer.waitForConnections(1));
}

TEST(VrellByteArray, WritesWireStrings)
{
    // The count is in bytes, not characters: three Chinese characters of three bytes each give
    // 0009.
    const std::pair<QString, QByteArray> cases[] = {
        {"", QByteArray::fromHex("0000")},
        {"abc", QByteArray::fromHex("0003616263")},
        {QString::fromUtf8("中"), QByteArray::fromHex("0003e4b8ad")},
        {QString::fromUtf8("中文字"), QByteArray::fromHex("0009e4b8ade69687e5ad97")},
    };
    for (const auto& [text, bytes] : cases) {
        VrellByteArray b;
        EXPECT_TRUE(b.writeString(text));
        EXPECT_EQ(b.data(), bytes) << text.toStdString();
    }
}

TEST(VrellByteArray, RefusesTextsTheServerCannotRead)
{
    LogCapture log;
    VrellByteArray b;
    // These two bytes stand in front so the length check below also shows that the refused text
    // leaves nothing behind, not even its count.
    b.writeShort(1);
    EXPECT_TRUE(b.writeString(QString(32767, 'a')));
    EXPECT_FALSE(b.writeString(QString(32768, 'a')));
    EXPECT_EQ(b.length(), 2 + 2 + 32767);
    EXPECT_TRUE(log.contains("[error]"));
}

TEST_F(WireTest, ReadStringAndLong)
{
    socket.feedForTesting(QByteArray::fromHex("0000"
                                              "0003616263"));
    EXPECT_EQ(socket.readString(), "");
    EXPECT_EQ(socket.readString(), "abc");
    // Eight bytes form one signed big-endian number, returned as a double. In the first case the
    // high word 0x12e is 302, and 302 * 4294967296 + 2919876608 = 1300000000000. The last case has
    // the top bit of the low word set and must stay positive.
    const std::pair<QByteArray, double> longs[] = {
        {QByteArray::fromHex("0000012eae09c800"), 1300000000000.0},
        {QByteArray::fromHex("ffffffffffffffff"), -1.0},
        {QByteArray::fromHex("0000000080000000"), 2147483648.0},
    };
    for (const auto& [bytes, value] : longs) {
        socket.feedForTesting(bytes);
        EXPECT_EQ(socket.readLong(), value);
    }
    socket.feedForTesting(QByteArray::fromHex("01020304"));
    EXPECT_THROW(socket.readLong(), rt::EOFError);
    // A failed readLong() takes nothing, so the four bytes are still there once the rest arrives.
    EXPECT_EQ(socket.bytesAvailable(), 4);
}

TEST_F(WireTest, ReadStringWithImpossibleCountFails)
{
    socket.feedForTesting(QByteArray::fromHex("ffff00"));
    EXPECT_THROW(socket.readString(), rt::EOFError);
}

TEST_F(WireTest, StringReaderResumesAcrossDataEvents)
{
    // The count split, then the body split, then bytes of the next message behind it.
    const QByteArray chunks[] = {QByteArray::fromHex("00"), QByteArray::fromHex("05"), QByteArray("he"),
                                 QByteArray("llo") + QByteArray::fromHex("beef")};
    // One reader serves all four chunks, because the half-read count and body live in it; a new
    // reader per chunk would take body bytes for a count.
    SocketStringReader reader;
    QList<bool> done;
    for (const QByteArray& chunk : chunks) {
        socket.feedForTesting(chunk);
        reader.read(socket);
        done << reader.success();
    }
    EXPECT_EQ(done, (QList<bool>{false, false, false, true}));
    EXPECT_EQ(reader.str(), "hello");
    // The reader stops at the end of its string and leaves beef for the next message.
    EXPECT_EQ(socket.bytesAvailable(), 2);
}

TEST_F(WireTest, StringReaderCompletesInOneCall)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray::fromHex("0000"), ""},
        {QByteArray::fromHex("0003616263"), "abc"},
        {QByteArray::fromHex("7fff") + QByteArray(32767, 'z'), QString(32767, 'z')},
    };
    for (const auto& [bytes, text] : cases) {
        socket.feedForTesting(bytes);
        SocketStringReader reader;
        reader.read(socket);
        EXPECT_TRUE(reader.success());
        EXPECT_EQ(reader.str(), text);
    }
}

TEST_F(WireTest, StringReaderReportsAnImpossibleCount)
{
    // 8000 is one past the largest accepted count, 7fff. The count itself is consumed, so 10 of
    // the 12 bytes remain.
    socket.feedForTesting(QByteArray::fromHex("8000") + QByteArray(10, 'a'));
    SocketStringReader reader;
    reader.read(socket);
    EXPECT_TRUE(reader.failed());
    EXPECT_FALSE(reader.success());
    reader.read(socket); // stays failed without reading further
    EXPECT_EQ(socket.bytesAvailable(), 10);
}

} // namespace
