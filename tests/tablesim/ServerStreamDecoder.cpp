/*
 * Splits a server byte stream that may be cut anywhere into whole messages. feed() adds the new
 * bytes to a buffer and calls next() until it returns nothing. next() reads from the front of the
 * buffer through a Cursor and removes bytes only when a message is complete, so a partial one is
 * read again from its start on a later call. The first message in RoomLogin mode is the login
 * reply, which switches the decoder to Commands; an error stops decoding for good.
 */
#include "ServerStreamDecoder.h"

#include <QHash>
#include <QStringDecoder>

#include <bit>
#include <cstdint>

namespace {

// Reads fields from a byte array without going past its end.
class Cursor
{
public:
    explicit Cursor(const QByteArray& b) : m_b(b) {}
    bool ok() const { return m_ok; }
    qsizetype pos() const { return m_pos; }

    // Big-endian: 27 0F gives 0x27 * 256 + 0x0F = 9999. A failed read returns 0 and makes later
    // reads fail too, so a caller can read many fields and check ok() once.
    std::int64_t unsignedBytes(int n)
    {
        if (!m_ok || m_pos + n > m_b.size()) {
            m_ok = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | std::uint8_t(m_b[m_pos + i]);
        m_pos += n;
        return std::int64_t(v);
    }
    // Narrowing to the signed type restores the sign: FF is read as 255 and becomes -1.
    int s8() { return int(std::int8_t(unsignedBytes(1))); }
    int u8() { return int(unsignedBytes(1)); }
    int s16() { return int(std::int16_t(unsignedBytes(2))); }
    qint32 s32() { return qint32(std::int32_t(unsignedBytes(4))); }
    qint64 s64() { return qint64(unsignedBytes(8)); }
    float f32() { return std::bit_cast<float>(std::uint32_t(unsignedBytes(4))); }
    QByteArray raw(qsizetype n)
    {
        // str() passes a signed length, and mid() would take -1 as the rest of the array.
        if (!m_ok || n < 0 || m_pos + n > m_b.size()) {
            m_ok = false;
            return {};
        }
        QByteArray r = m_b.mid(m_pos, n);
        m_pos += n;
        return r;
    }
    QString str() { return QString::fromUtf8(raw(s16())); }
    QString big5()
    {
        const QByteArray bytes = raw(int(unsignedBytes(2)));
        QStringDecoder d("Big5");
        return d.isValid() ? QString(d.decode(bytes)) : QString::fromLatin1(bytes);
    }

private:
    const QByteArray& m_b;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// Fixed layouts: b signed byte, B unsigned byte, s short, i int, l long, f float, S string.
const QHash<int, QByteArray>& layouts()
{
    // Command 24 is absent because its length depends on a count; next() reads it by hand. An
    // empty layout is a known command without payload.
    static const QHash<int, QByteArray> l{
        {1, "S"},
        {5, "SSS"},
        {7, "sss"},
        {9, "biiib"},
        {12, "BBBB"},
        {13, "sss"},
        {25, "biifbiifbiifbiifbiif"},
        {26, "ssbssbbbbbbbbb"},
        {33, "biib"},
        {37, "l"},
        {41, "s"},
        {48, "bi"},
        {50, ""},
        {54, "iiii"},
        {9999, ""},
    };
    return l;
}

} // namespace

QList<ServerMessage> ServerStreamDecoder::feed(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    QList<ServerMessage> out;
    while (!m_failed) {
        auto message = next();
        if (!message)
            break;
        out.append(*message);
    }
    return out;
}

std::optional<ServerMessage> ServerStreamDecoder::next()
{
    Cursor c(m_buffer);
    ServerMessage m;
    if (m_mode == Mode::RoomLogin) {
        m.cmd = -1;
        const int code = c.s8();
        if (!c.ok())
            return std::nullopt;
        m.values << code;
        if (code == 1) {
            m.texts << c.str();
            m.values << c.s32();
            m.texts << c.str();
            m.values << c.s32() << c.s32();
            m.texts << c.str() << c.str();
            m.values << c.s8() << c.s32() << c.f32();
            const int length = c.s16();
            const QByteArray body = c.raw(length);
            // Wait for the whole block, so that a field running past its end is an error below and
            // not a lack of data.
            if (!c.ok())
                return std::nullopt;
            Cursor b(body);
            m.texts << b.str() << b.str();
            // Fields that are not stored still have to be read, to reach the next one.
            b.s8();
            b.s16();
            m.texts << b.str() << b.big5() << b.str();
            b.str();
            b.str();
            b.s8();
            b.s8();
            b.s16();
            m.texts << b.str() << b.str();
            m.values << b.s32() << b.s32() << b.s32();
            m.texts << b.str();
            if (!b.ok() || b.pos() != body.size()) {
                m_failed = true;
                m_error = QStringLiteral("room data block does not match its length");
                return std::nullopt;
            }
        }
        m_buffer.remove(0, c.pos());
        m_mode = Mode::Commands;
        return m;
    }

    m.cmd = c.s16();
    if (!c.ok())
        return std::nullopt;
    if (m.cmd == 24) {
        // The count is a signed byte, so at most 127 hands, 254 bytes, follow it.
        const int n = c.s8();
        for (int i = 0; i < 2 * n; ++i)
            m.bytes << c.u8();
        m.values << n;
    } else {
        const auto it = layouts().constFind(m.cmd);
        // Without a layout the length is unknown, so the start of the next message cannot be
        // found.
        if (it == layouts().constEnd()) {
            m_failed = true;
            m_error = QStringLiteral("unknown server command %1").arg(m.cmd);
            return std::nullopt;
        }
        for (char type : *it) {
            switch (type) {
            case 'b':
                m.values << c.s8();
                break;
            case 'B':
                m.values << c.u8();
                break;
            case 's':
                m.values << c.s16();
                break;
            case 'i':
                m.values << c.s32();
                break;
            case 'l':
                m.values << double(c.s64());
                break;
            case 'f':
                m.values << double(c.f32());
                break;
            case 'S':
                m.texts << c.str();
                break;
            }
        }
    }
    if (!c.ok())
        return std::nullopt;
    m_buffer.remove(0, c.pos());
    return m;
}
