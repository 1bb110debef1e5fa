#pragma once
// What a room server sends to accept a login: reply code 1, an account block and
// an empty room data block (the default chips). For the benchmarks that drive a
// logged-in room connection.

#include "runtime/net/ByteArray.h"

#include <QByteArray>

inline QByteArray roomLoginReply()
{
    rt::ByteArray b;
    b.writeByte(1);
    const char* const fields[] = {"c", nullptr, "f", nullptr, nullptr, "R", "r"};
    for (const char* text : fields) {
        if (text) {
            b.writeShort(1);
            b.writeRaw(text);
        } else {
            b.writeInt(1000);
        }
    }
    b.writeBoolean(false);
    b.writeInt(0);
    b.writeFloat(0);
    b.writeShort(0);
    return b.data();
}
