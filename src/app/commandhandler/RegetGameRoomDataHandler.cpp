/*
 * Reads one room data block from the socket, over as many data events as it takes, and dispatches
 * its chip string, split at commas, as a CHOUMA event. handleCommand keeps the announced length in
 * gameLength between calls, so a call made too early consumes at most the two length bytes. Once
 * the body is there it is copied out, and readGame walks the copy, not the socket. gameLength
 * stays set after a block, so reset has to run before another one is read.
 */
#include "RegetGameRoomDataHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/BytesUtil.h"
#include "utils/Logger.h"

#include "runtime/net/ByteArray.h"
#include "runtime/net/EOFError.h"

#include <QStringList>

void RegetGameRoomDataHandler::reset()
{
    _sucess = false;
    gameLength = -1;
}

bool RegetGameRoomDataHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket)
        return false;
    // -1 means the length has not been read yet; 0 is a valid length and must not be mistaken for
    // it.
    if (gameLength == -1) {
        if (socket->bytesAvailable() < 2) {
            Logger::debug(
                [&] { return QStringLiteral("可用数据不足1:") + QString::number(socket->bytesAvailable()); },
                CLASS_NAME);
            return false;
        }
        const qint16 length = socket->readShort();
        if (length < 0) {
            skt.protocolError(QStringLiteral("房间数据长度错误:") + QString::number(length));
            return false;
        }
        gameLength = length;
    }
    // With a length of 300 and 120 bytes waiting, this returns false and leaves the 120 in the
    // socket; the next call skips the length and tests again.
    if (socket->bytesAvailable() < gameLength) {
        Logger::debug(
            [&] { return QStringLiteral("可用数据不足2:") + QString::number(socket->bytesAvailable()); },
            CLASS_NAME);
        return false;
    }
    // The body goes behind a zero length slot, so the buffer reads like the block on the wire.
    rt::ByteArray block(QByteArray(2, '\0'));
    if (gameLength > 0)
        socket->readBytes(block, 2, qsizetype(gameLength));
    const QString chouMa = readGame(block);
    Logger::debug(chouMa, CLASS_NAME);
    _sucess = true;
    SocketEvent event(SocketEvent::CHOUMA, chouMa.split(QLatin1Char(',')));
    skt.dispatchEvent(event);
    return true;
}

QString RegetGameRoomDataHandler::readGame(rt::ByteArray& buffer)
{
    QString result = DEFAULT_CHOUMA;
    buffer.setPosition(0);
    try {
        // The strings vary in size, so the chip string has no fixed offset: every field before it
        // must be read, in this order and width, though its value is dropped.
        buffer.readShort();                // the length slot
        BytesUtil::readString(buffer);     // gameID
        BytesUtil::readString(buffer);     // gameName
        buffer.readByte();                 // serverCount: one server entry follows whatever it says
        buffer.readShort();                // serverLength
        BytesUtil::readString(buffer);     // serverID
        BytesUtil::readBig5String(buffer); // serverName
        BytesUtil::readString(buffer);     // faPaiRen
        BytesUtil::readString(buffer);     // v1
        BytesUtil::readString(buffer);     // v2
        buffer.readByte();                 // gameActive
        buffer.readByte();                 // deskCount: one table entry follows whatever it says
        buffer.readShort();                // deskLength
        BytesUtil::readString(buffer);     // deskID
        BytesUtil::readString(buffer);     // deskName
        buffer.readInt();                  // allChaEStake
        buffer.readInt();                  // allMaxHeStake
        buffer.readInt();                  // allMaxDDStake
        // Assigned only by this last read, so running out of data at an earlier field leaves the
        // default chips in place.
        result = BytesUtil::readString(buffer);
    } catch (const rt::EOFError& e) {
        Logger::error([&] { return QStringLiteral("房间数据解析失败: ") + QString::fromUtf8(e.what()); },
                      CLASS_NAME);
    }
    return result;
}
