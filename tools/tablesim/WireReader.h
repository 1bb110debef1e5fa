#pragma once

// Reads the client's packets from a receive buffer without ever reading past its end.
// Every read reports whether the bytes were there; a caller that gets false rewinds
// (`position`/`seek`) and waits for more data.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tablesim {

class WireReader
{
public:
    explicit WireReader(const QByteArray& bytes) : m_bytes(bytes) {}

    std::optional<int> readByte();
    std::optional<int> readUnsignedShort();
    std::optional<int> readShort();
    std::optional<qint32> readInt();
    std::optional<qint64> readLong();
    std::optional<float> readFloat();

    enum class StringResult { Ok, NeedMore, Malformed };
    // A negative count or one above maxBytes is Malformed: no valid peer sends it.
    StringResult readString(QString& out, int maxBytes);

    qsizetype position() const { return m_pos; }
    void seek(qsizetype pos) { m_pos = pos; }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

} // namespace tablesim
