#include "SocketStringReader.h"

#include "runtime/net/Socket.h"

void SocketStringReader::read(rt::Socket& socket)
{
    if (_success || _failed)
        return;
    if (size == -1) {
        if (socket.bytesAvailable() < 2)
            return;
        size = socket.readShort();
        if (size < 0) {
            _failed = true;
            return;
        }
    }
    if (socket.bytesAvailable() < size)
        return;
    _str = socket.readUTFBytes(qsizetype(size));
    _success = true;
}
