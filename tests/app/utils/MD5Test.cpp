/*
 * Compares MD5::hash with known lowercase hex digests, first for plain ASCII texts and then for
 * single characters that show which byte of a QChar is hashed.
 */
#include "utils/MD5.h"

#include <gtest/gtest.h>

namespace {

TEST(MD5, Rfc1321Vectors)
{
    // MD5 works on 64-byte blocks and appends at least 9 bytes of padding and length, so the
    // 62-character text (62 + 9 = 71) and the 80-character one both need a second block.
    const std::pair<QString, QString> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(MD5::hash(text), digest) << text.toStdString();
}

TEST(MD5, EachCharacterIsOneByte)
{
    // U+4E2D hashes as the byte 0x2D; U+00E9 as the single byte 0xE9, not its two UTF-8 bytes.
    EXPECT_EQ(MD5::hash(QString(QChar(0x4E2D))), "336d5ebc5436534e61d16e63ddfca327");
    EXPECT_EQ(MD5::hash(QString(QChar(0x00E9))), "3406877694691ddd1dfb0aca54681407");
}

} // namespace
