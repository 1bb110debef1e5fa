/*
 * Reads counted strings from a buffer's current position, and converts between bytes and a
 * bracketed decimal list.
 */
#include "BytesUtil.h"

#include "runtime/net/ByteArray.h"

#include <QRegularExpression>

QString BytesUtil::readString(rt::ByteArray& buffer)
{
    const qint16 n = buffer.readShort();
    return buffer.readUTFBytes(n);
}

QString BytesUtil::readBig5String(rt::ByteArray& buffer)
{
    // Read as unsigned, so counts from 32768 to 65535 are valid here, unlike in readString().
    const quint16 n = buffer.readUnsignedShort();
    return buffer.readMultiByte(n, "Big5");
}

QString BytesUtil::byteArrayToString(const rt::ByteArray& buffer)
{
    QStringList parts;
    parts.reserve(buffer.length());
    for (qsizetype i = 0; i < buffer.length(); ++i)
        parts << QString::number(buffer.at(i));
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

rt::ByteArray BytesUtil::stringToByteArray(const QString& text)
{
    static const QRegularExpression leadingInt(QStringLiteral("^\\s*([+-]?\\d+)"));
    rt::ByteArray out;
    // Drops the first character, taken to be the opening bracket, without checking it.
    const QStringList pieces = text.mid(1).split(QLatin1Char(','));
    for (const QString& piece : pieces) {
        // Only leading digits count, so a closing bracket is ignored: "[1,300,x]" gives the bytes
        // 1, 44 and 0.
        const auto m = leadingInt.match(piece);
        // Wraps like a conversion to a 32-bit integer, then keeps the low 8 bits.
        const qint64 v = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        // The mask maps negative numbers too: -1 becomes 255.
        out.writeByte(int(v & 0xFF));
    }
    return out;
}
