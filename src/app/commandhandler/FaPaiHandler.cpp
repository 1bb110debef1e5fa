#include "FaPaiHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "net/VrellCommandSet.h"
#include "utils/Logger.h"
#include "vos/FaPaiData.h"

void FaPaiHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    const int position = socket.readUnsignedByte();
    const int id = socket.readUnsignedByte();
    FaPaiData result;
    result.pp = socket.readUnsignedByte();
    result.bp = socket.readUnsignedByte();
    Logger::debug([&] {
        return QString::number(id) + QStringLiteral("-") + VrellCommandSet::getPai(id) +
               QStringLiteral(" 閒家：") + QString::number(result.pp) + QStringLiteral(" 點<-> 莊家: ") +
               QString::number(result.bp) + QStringLiteral(" 點");
    });
    // Ids and positions outside a real hand are passed on as they came; the card
    // views decide how such a card shows (PaiValue::isValid).
    result.pai.id = id;
    result.pai.position = position;
    result.pai.isBanker = position % 2 != 1;
    SocketEvent event(SocketEvent::FAPAI, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}
