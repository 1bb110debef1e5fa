#include "runtime/net/ByteArray.h"
#include "runtime/net/EOFError.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteArray, WritesAndReadsBigEndian)
{
    rt::ByteArray b;
    b.writeShort(0x1234);
    b.writeInt(-2);
    b.writeByte(0x1FF);
    b.writeFloat(1.5f);
    b.writeShort(70000); // low 16 bits
    EXPECT_EQ(b.data().toHex(), QByteArray("1234fffffffeff3fc000001170"));
    b.setPosition(0);
    EXPECT_EQ(b.readShort(), 0x1234);
    EXPECT_EQ(b.readInt(), -2);
    EXPECT_EQ(b.readByte(), -1);
    EXPECT_FLOAT_EQ(b.readFloat(), 1.5f);
    EXPECT_EQ(b.readUnsignedShort(), 70000 & 0xFFFF);
    EXPECT_EQ(b.bytesAvailable(), 0);
}

TEST(ByteArray, ShortReadThrowsAndConsumesNothing)
{
    rt::ByteArray b(QByteArray::fromHex("0102"));
    EXPECT_THROW(b.readInt(), rt::EOFError);
    EXPECT_EQ(b.position(), 0);
    EXPECT_THROW(b.readUTFBytes(3), rt::EOFError);
    EXPECT_THROW(b.readUTFBytes(-1), rt::EOFError);
    EXPECT_EQ(b.readShort(), 0x0102);
}

TEST(ByteArray, WriteIntTakesTheLow32Bits)
{
    rt::ByteArray b;
    b.writeInt(4294967296LL + 5);
    EXPECT_EQ(b.data().toHex(), QByteArray("00000005"));
}

TEST(ByteArray, ReadBytesMovesIntoTargetAtOffset)
{
    rt::ByteArray src(QByteArray("abcdef"));
    rt::ByteArray dst(QByteArray("xy"));
    src.readBytes(dst, 1, 3);
    EXPECT_EQ(dst.data(), QByteArray("xabc"));
    src.readBytes(dst); // everything left
    EXPECT_EQ(dst.data(), QByteArray("defc"));
    EXPECT_EQ(src.bytesAvailable(), 0);
}

TEST(ByteArray, WriteBytesTakesTheRestForAnOutOfRangeLength)
{
    const rt::ByteArray src(QByteArray("abcdef"));
    struct Case
    {
        qsizetype offset;
        qsizetype length;
        QByteArray written;
    };
    const Case cases[] = {
        {1, 2, "bc"}, {2, 0, "cdef"}, {4, 9, "ef"}, {2, -1, "cdef"}, {9, 1, ""}, {-3, 2, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        rt::ByteArray dst;
        dst.writeBytes(src, c.offset, c.length);
        EXPECT_EQ(dst.data(), c.written);
        EXPECT_EQ(dst.position(), c.written.size());
    }
}

TEST(ByteArray, ReadsUtf8AndBig5)
{
    rt::ByteArray b(QByteArray::fromHex("e4b8ada741"));
    EXPECT_EQ(b.readUTFBytes(3), QString::fromUtf8("中"));
    EXPECT_EQ(b.readMultiByte(2, "Big5"), QString::fromUtf8("你"));
}

} // namespace
