#pragma once
// An outgoing packet: the runtime byte buffer plus the wire string write.

#include "runtime/net/ByteArray.h"

class VrellByteArray : public rt::ByteArray
{
public:
    static constexpr qsizetype kMaxStringBytes = 32767;

    // Appends a 16-bit byte count and the UTF-8 bytes. A text over 32767 bytes
    // cannot be read back by the server: it is refused (error log, nothing
    // written) and the call returns false.
    bool writeString(const QString& text);
};
