#pragma once
// The game connections' socket: the runtime socket plus the wire string and the
// 64-bit integer reads. Both read without checking first: the caller knows the
// whole field is waiting.

#include "runtime/net/Socket.h"

class GameSocket : public rt::Socket
{
    Q_OBJECT
public:
    explicit GameSocket(QObject* parent = nullptr);
    // Connects at once when host is not empty (see rt::Socket); the connection
    // objects make theirs without and connect it later.
    GameSocket(const QString& host, int port, QObject* parent = nullptr);

    // Signed 16-bit byte count, then that many UTF-8 bytes. EOFError when short;
    // a count with the top bit set can never be satisfied and throws EOFError.
    QString readString();
    // Eight bytes, big-endian two's complement, as a double (exact up to 2^53).
    double readLong();
};
