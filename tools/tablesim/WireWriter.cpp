/*
 * Appends big-endian fields to one growing byte array in call order, with no tags or padding
 * between them. Each write method returns the writer itself, so calls can be chained. Both string
 * writers encode first and send the size through writeShort, because the count is in encoded
 * bytes, not characters.
 */
#include "WireWriter.h"

#include <QStringEncoder>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace tablesim {

WireWriter& WireWriter::writeByte(int value)
{
    m_bytes.append(char(value & 0xFF));
    return *this;
}

WireWriter& WireWriter::writeBoolean(bool value)
{
    return writeByte(value ? 1 : 0);
}

WireWriter& WireWriter::writeShort(int value)
{
    // Only the low 16 bits go out: 300 becomes 01 2C, and an unsigned count up to 65535 keeps its
    // bit pattern.
    m_bytes.append(char((value >> 8) & 0xFF));
    m_bytes.append(char(value & 0xFF));
    return *this;
}

WireWriter& WireWriter::writeInt(qint64 value)
{
    // Money may exceed 32 bits inside the simulator; the wire field saturates instead of wrapping.
    const auto clamped =
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    // By here 3000000000 has become 2147483647; a negative value keeps its two's complement bits,
    // so -2 goes out as FF FF FF FE.
    const auto u = std::uint32_t(std::int32_t(clamped));
    for (int shift = 24; shift >= 0; shift -= 8)
        m_bytes.append(char((u >> shift) & 0xFF));
    return *this;
}

WireWriter& WireWriter::writeLong(qint64 value)
{
    const auto u = std::uint64_t(value);
    for (int shift = 56; shift >= 0; shift -= 8)
        m_bytes.append(char((u >> shift) & 0xFF));
    return *this;
}

WireWriter& WireWriter::writeFloat(float value)
{
    const auto u = std::bit_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8)
        m_bytes.append(char((u >> shift) & 0xFF));
    return *this;
}

WireWriter& WireWriter::writeString(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxStringBytes)
        utf8.truncate(kMaxStringBytes);
    writeShort(int(utf8.size()));
    m_bytes.append(utf8);
    return *this;
}

WireWriter& WireWriter::writeBig5String(const QString& text)
{
    QStringEncoder encoder("Big5");
    // When Qt has no Big5 codec the text goes out as Latin-1, and the count follows whichever
    // bytes resulted.
    QByteArray encoded = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
    if (encoded.size() > 0xFFFF)
        encoded.truncate(0xFFFF);
    writeShort(int(encoded.size()));
    m_bytes.append(encoded);
    return *this;
}

WireWriter& WireWriter::writeRaw(const QByteArray& bytes)
{
    m_bytes.append(bytes);
    return *this;
}

} // namespace tablesim
