#pragma once
// Length-counted strings read out of a byte buffer, and a printable byte list.

#include <QString>

namespace rt {
class ByteArray;
}

class BytesUtil
{
public:
    // Signed 16-bit count, then that many UTF-8 bytes. A count with the top bit set
    // cannot be satisfied and throws EOFError.
    static QString readString(rt::ByteArray& buffer);
    // Unsigned 16-bit count, then that many Big5 bytes.
    static QString readBig5String(rt::ByteArray& buffer);
    // "[b0,b1,...]" with unsigned decimal bytes; leaves the position alone.
    static QString byteArrayToString(const rt::ByteArray& buffer);
    static rt::ByteArray stringToByteArray(const QString& text);

    BytesUtil() = delete;
};
