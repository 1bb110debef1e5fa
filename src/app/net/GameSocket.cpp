#include "GameSocket.h"

#include "runtime/net/EOFError.h"

GameSocket::GameSocket(QObject* parent) : rt::Socket(parent) {}

GameSocket::GameSocket(const QString& host, int port, QObject* parent) : rt::Socket(host, port, parent) {}

QString GameSocket::readString()
{
    const qint16 n = readShort();
    if (n < 0)
        throw rt::EOFError();
    return readUTFBytes(n);
}

double GameSocket::readLong()
{
    if (bytesAvailable() < 8)
        throw rt::EOFError();
    const qint32 high = readInt();
    const quint32 low = quint32(readInt());
    return double(high) * 4294967296.0 + double(low);
}
