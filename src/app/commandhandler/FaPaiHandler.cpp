#include "FaPaiHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "net/VrellCommandSet.h"
#include "utils/Logger.h"
#include "vos/FaPaiData.h"

bool FaPaiHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    rt::ByteArray payload;
    socket->readBytes(payload, 0, kPayloadBytes);
    const int position = payload.readUnsignedByte();
    const int id = payload.readUnsignedByte();
    FaPaiData result;
    result.pp = payload.readUnsignedByte();
    result.bp = payload.readUnsignedByte();
    Logger::debug(QString::number(id) + QStringLiteral("-") + VrellCommandSet::getPai(id) +
                  QStringLiteral(" 閒家：") + QString::number(result.pp) + QStringLiteral(" 點<-> 莊家: ") +
                  QString::number(result.bp) + QStringLiteral(" 點"));
    // Ids and positions outside a real hand are passed on as they came; the card
    // views decide how such a card shows (PaiValue::isValid).
    result.pai.id = id;
    result.pai.position = position;
    result.pai.isBanker = position % 2 != 1;
    SocketEvent event(SocketEvent::FAPAI, QVariant::fromValue(result));
    skt.dispatchEvent(event);
    return true;
}
