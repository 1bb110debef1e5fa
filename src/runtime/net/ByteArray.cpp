/*
 * Reads and writes binary values at one position in a QByteArray. Reads go through take(), which
 * checks the count and moves the position; writes go through put(), which overwrites from the
 * position on and grows the buffer where needed. Both move the same m_pos, so reading back what
 * was just written needs setPosition() first.
 */
#include "ByteArray.h"

#include "EOFError.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace rt {

void ByteArray::clear()
{
    m_data.clear();
    m_pos = 0;
}

void ByteArray::discardRead()
{
    if (m_pos == 0)
        return;
    m_data.remove(0, m_pos);
    m_pos = 0;
}

// The check comes before the move: with 3 bytes waiting, take(4) throws and m_pos stays. The
// pointer goes into m_data, so it must be used before the buffer changes.
const char* ByteArray::take(qsizetype n)
{
    if (n < 0 || n > bytesAvailable())
        throw EOFError();
    const char* p = m_data.constData() + m_pos;
    m_pos += n;
    return p;
}

void ByteArray::put(const char* bytes, qsizetype n)
{
    if (m_pos == m_data.size()) {
        m_data.append(bytes, n);
    } else {
        // With 10 bytes and the position at 8, putting 4 grows the buffer to 12, overwrites bytes
        // 8 and 9 and adds two.
        if (m_pos + n > m_data.size())
            m_data.resize(m_pos + n);
        std::memcpy(m_data.data() + m_pos, bytes, size_t(n));
    }
    m_pos += n;
}

qint8 ByteArray::readByte()
{
    return qint8(*take(1));
}

quint8 ByteArray::readUnsignedByte()
{
    return quint8(*take(1));
}

bool ByteArray::readBoolean()
{
    return *take(1) != 0;
}

qint16 ByteArray::readShort()
{
    return qFromBigEndian<qint16>(take(2));
}

quint16 ByteArray::readUnsignedShort()
{
    return qFromBigEndian<quint16>(take(2));
}

qint32 ByteArray::readInt()
{
    return qFromBigEndian<qint32>(take(4));
}

quint32 ByteArray::readUnsignedInt()
{
    return qFromBigEndian<quint32>(take(4));
}

float ByteArray::readFloat()
{
    // The byte order is swapped on the integer, and only the finished bits are copied into a
    // float.
    const quint32 bits = qFromBigEndian<quint32>(take(4));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

QByteArray ByteArray::readRaw(qsizetype length)
{
    const char* p = take(length);
    return QByteArray(p, length);
}

void ByteArray::readBytes(ByteArray& target, qsizetype offset, qsizetype length)
{
    if (length == 0)
        length = bytesAvailable();
    // Throws before target is touched; target's own position does not move.
    const char* p = take(length);
    if (offset < 0)
        offset = 0;
    if (target.m_data.size() < offset + length)
        target.m_data.resize(offset + length);
    std::memcpy(target.m_data.data() + offset, p, size_t(length));
}

QString ByteArray::readUTFBytes(qsizetype length)
{
    const char* p = take(length);
    return QString::fromUtf8(p, length);
}

QString ByteArray::readMultiByte(qsizetype length, const char* charset)
{
    const char* p = take(length);
    QStringDecoder decoder(charset);
    // An unknown charset name falls back to Latin-1, one character per byte.
    if (!decoder.isValid())
        return QString::fromLatin1(p, length);
    return decoder.decode(QByteArrayView(p, length));
}

void ByteArray::writeByte(int value)
{
    const char c = char(value & 0xFF);
    put(&c, 1);
}

void ByteArray::writeBoolean(bool value)
{
    writeByte(value ? 1 : 0);
}

void ByteArray::writeShort(int value)
{
    char b[2];
    qToBigEndian<quint16>(quint16(value & 0xFFFF), b);
    put(b, 2);
}

// Keeps the low 32 bits, so -1 and 4294967295 both become four 0xFF bytes.
void ByteArray::writeInt(qint64 value)
{
    char b[4];
    qToBigEndian<quint32>(quint32(value & 0xFFFFFFFF), b);
    put(b, 4);
}

void ByteArray::writeUnsignedInt(quint32 value)
{
    char b[4];
    qToBigEndian<quint32>(value, b);
    put(b, 4);
}

void ByteArray::writeFloat(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeUnsignedInt(bits);
}

void ByteArray::writeUTFBytes(const QString& text)
{
    writeRaw(text.toUtf8());
}

void ByteArray::writeRaw(const QByteArray& bytes)
{
    put(bytes.constData(), bytes.size());
}

void ByteArray::writeBytes(const ByteArray& source, qsizetype offset, qsizetype length)
{
    // Source's position is neither used nor moved. With 10 bytes, offset 8 and length 5, the 2
    // bytes left are written.
    offset = qBound<qsizetype>(0, offset, source.length());
    // 0 means the rest; a length out of range (negative included) is cut to the rest.
    if (length <= 0 || length > source.length() - offset)
        length = source.length() - offset;
    put(source.m_data.constData() + offset, length);
}

} // namespace rt
