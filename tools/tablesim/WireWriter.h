#pragma once

// Builds one outgoing packet of the game protocol: big-endian integers, floats and
// wire strings (a 16-bit byte count followed by UTF-8). The simulator's own encoder,
// written apart from the client's so that each checks the other.

#include <QByteArray>
#include <QString>

namespace tablesim {

class WireWriter
{
public:
    // Wire strings are read back with a signed count, so longer texts are cut here.
    static constexpr int kMaxStringBytes = 32767;

    WireWriter& writeByte(int value);
    WireWriter& writeBoolean(bool value);
    WireWriter& writeShort(int value);
    WireWriter& writeInt(qint64 value);
    WireWriter& writeLong(qint64 value);
    WireWriter& writeFloat(float value);
    WireWriter& writeString(const QString& text);
    // Unsigned 16-bit count followed by the text in the Big5 code page.
    WireWriter& writeBig5String(const QString& text);
    WireWriter& writeRaw(const QByteArray& bytes);

    const QByteArray& bytes() const { return m_bytes; }
    int size() const { return int(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace tablesim
