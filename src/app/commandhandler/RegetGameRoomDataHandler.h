#pragma once
// Reads the room data block that follows an accepted room login: a signed 16-bit
// body length, then the body, of which only the chip values are used ("chouMa").
// Resumable: handleCommand returns false until the whole body has arrived and is
// called again on the next data event. Owned by the room connection.

#include <QString>

class BaseSocketTool;

namespace rt {
class ByteArray;
}

class RegetGameRoomDataHandler
{
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.commandhandler::RegetGameRoomDataHandler";
    static inline const QString DEFAULT_CHOUMA = QStringLiteral("100,500,1000,5000,10000,50000");

    bool sucess() const { return _sucess; }
    // True once the block has been read and "chouMa" dispatched from skt. A negative
    // length is a protocol error: the connection is ended and false returned.
    bool handleCommand(BaseSocketTool& skt);
    // The chip string of a block laid out as on the wire (length slot first); the
    // default chips when the body ends before the chip string.
    QString readGame(rt::ByteArray& buffer);
    void reset();

private:
    bool _sucess = false;
    double gameLength = -1;
};
