#pragma once
// A byte buffer with a read/write position. Multi-byte values are big-endian.
// A read past the end throws EOFError and consumes nothing.

#include <QByteArray>
#include <QString>

namespace rt {

class ByteArray
{
public:
    ByteArray() = default;
    explicit ByteArray(QByteArray bytes) : m_data(std::move(bytes)) {}

    qsizetype length() const { return m_data.size(); }
    qsizetype position() const { return m_pos; }
    void setPosition(qsizetype pos) { m_pos = qBound<qsizetype>(0, pos, m_data.size()); }
    qsizetype bytesAvailable() const { return m_data.size() - m_pos; }
    void clear();
    const QByteArray& data() const { return m_data; }
    quint8 at(qsizetype index) const { return quint8(m_data.at(index)); }
    // Drops the bytes before the position (keeps memory bounded for a receive buffer).
    void discardRead();

    qint8 readByte();
    quint8 readUnsignedByte();
    bool readBoolean();
    qint16 readShort();
    quint16 readUnsignedShort();
    qint32 readInt();
    quint32 readUnsignedInt();
    float readFloat();
    QByteArray readRaw(qsizetype length);
    // Moves length bytes (0: all waiting) into target at offset, growing it as needed.
    void readBytes(ByteArray& target, qsizetype offset = 0, qsizetype length = 0);
    QString readUTFBytes(qsizetype length);
    QString readMultiByte(qsizetype length, const char* charset);

    void writeByte(int value);
    void writeBoolean(bool value);
    void writeShort(int value);
    void writeInt(qint64 value);
    void writeUnsignedInt(quint32 value);
    void writeFloat(float value);
    void writeUTFBytes(const QString& text);
    void writeRaw(const QByteArray& bytes);
    void writeBytes(const ByteArray& source, qsizetype offset = 0, qsizetype length = 0);

private:
    const char* take(qsizetype n);
    void put(const char* bytes, qsizetype n);

    QByteArray m_data;
    qsizetype m_pos = 0;
};

} // namespace rt
