/*
 * Checks reading counted strings from a byte array and turning bytes into a bracketed decimal list
 * and back. The plain reader takes its two-byte count as signed, the Big5 reader as unsigned.
 */
#include "utils/BytesUtil.h"

#include "runtime/net/ByteArray.h"
#include "runtime/net/EOFError.h"

#include <gtest/gtest.h>

namespace {

TEST(BytesUtil, ReadString)
{
    // An empty string (0000), then abc with count 0003, then one byte that must stay unread.
    rt::ByteArray b(QByteArray::fromHex("0000000361626378"));
    EXPECT_EQ(BytesUtil::readString(b), "");
    EXPECT_EQ(b.position(), 2);
    EXPECT_EQ(BytesUtil::readString(b), "abc");
    EXPECT_EQ(b.bytesAvailable(), 1);
}

TEST(BytesUtil, ReadStringWithTopBitCountFails)
{
    // All 32768 bytes are present, so the error comes from the count, not from missing data.
    rt::ByteArray b(QByteArray::fromHex("8000") + QByteArray(0x8000, 'a'));
    EXPECT_THROW(BytesUtil::readString(b), rt::EOFError);
}

TEST(BytesUtil, ReadBig5StringCountIsUnsigned)
{
    rt::ByteArray small(QByteArray::fromHex("0002a741"));
    EXPECT_EQ(BytesUtil::readBig5String(small), QString::fromUtf8("你"));
    rt::ByteArray big(QByteArray::fromHex("8000") + QByteArray(0x8000, 'a'));
    EXPECT_EQ(BytesUtil::readBig5String(big).size(), 0x8000);
    EXPECT_EQ(big.bytesAvailable(), 0);
}

TEST(BytesUtil, ByteListRoundTrip)
{
    EXPECT_EQ(BytesUtil::byteArrayToString(rt::ByteArray()), "[]");
    rt::ByteArray b(QByteArray::fromHex("007f80ff"));
    // The list covers the whole array from byte 0 and leaves the position where it was.
    b.setPosition(2);
    EXPECT_EQ(BytesUtil::byteArrayToString(b), "[0,127,128,255]");
    EXPECT_EQ(b.position(), 2);

    // Numbers keep their low eight bits: 300 is 0x12c and gives 2c. Text that is no number gives
    // 0, and so does an empty list, which becomes one zero byte.
    const std::pair<QString, QByteArray> cases[] = {
        {"[1,2,255]", QByteArray::fromHex("0102ff")},
        {"[]", QByteArray::fromHex("00")},
        {"[300]", QByteArray::fromHex("2c")},
        {"[-1]", QByteArray::fromHex("ff")},
        {"[7,x,9]", QByteArray::fromHex("070009")},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(BytesUtil::stringToByteArray(text).data(), bytes) << text.toStdString();
}

} // namespace
