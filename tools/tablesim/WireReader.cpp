/*
 * Decodes big-endian numbers and counted UTF-8 strings from a byte buffer by moving one shared
 * cursor. Each number read checks the remaining length first and moves the cursor only on success,
 * so a short buffer leaves it in place. A caller that reads several fields must save the position
 * itself and seek back when a later one is missing.
 */
#include "WireReader.h"

#include <bit>
#include <cstdint>

namespace tablesim {

std::optional<int> WireReader::readByte()
{
    if (remaining() < 1)
        return std::nullopt;
    // The byte is taken as signed: 0xFF reads as -1.
    return int(std::int8_t(m_bytes[m_pos++]));
}

std::optional<int> WireReader::readUnsignedShort()
{
    if (remaining() < 2)
        return std::nullopt;
    const int value = (std::uint8_t(m_bytes[m_pos]) << 8) | std::uint8_t(m_bytes[m_pos + 1]);
    m_pos += 2;
    return value;
}

std::optional<int> WireReader::readShort()
{
    const auto value = readUnsignedShort();
    if (!value)
        return std::nullopt;
    return int(std::int16_t(*value));
}

std::optional<qint32> WireReader::readInt()
{
    if (remaining() < 4)
        return std::nullopt;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u = (u << 8) | std::uint8_t(m_bytes[m_pos + i]);
    m_pos += 4;
    return qint32(std::int32_t(u));
}

std::optional<qint64> WireReader::readLong()
{
    if (remaining() < 8)
        return std::nullopt;
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u = (u << 8) | std::uint8_t(m_bytes[m_pos + i]);
    m_pos += 8;
    return qint64(u);
}

std::optional<float> WireReader::readFloat()
{
    const auto bits = readInt();
    if (!bits)
        return std::nullopt;
    // The four bytes are reinterpreted, not converted: 0x3F800000 gives 1.0.
    return std::bit_cast<float>(std::uint32_t(*bits));
}

WireReader::StringResult WireReader::readString(QString& out, int maxBytes)
{
    const qsizetype start = m_pos;
    const auto count = readShort();
    if (!count)
        return StringResult::NeedMore;
    if (*count < 0 || *count > maxBytes) {
        m_pos = start;
        return StringResult::Malformed;
    }
    if (remaining() < *count) {
        // The count was already consumed, so undo it too; the same call can then be repeated when
        // more bytes arrive.
        m_pos = start;
        return StringResult::NeedMore;
    }
    out = QString::fromUtf8(m_bytes.constData() + m_pos, *count);
    m_pos += *count;
    return StringResult::Ok;
}

} // namespace tablesim
