#include "StakeReturnHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "net/VrellCommandSet.h"
#include "vos/Stake.h"

#include <QVariantList>

bool StakeReturnHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    rt::ByteArray payload;
    socket->readBytes(payload, 0, kPayloadBytes);
    QVariantList stakes;
    for (int i = 0; i < kAreas; ++i) {
        payload.setPosition(kRecordBytes * i + 1); // the record's first byte carries nothing we use
        Stake stake;
        stake.maHao = VrellCommandSet::MAHAO.value(i);
        stake.min_stake = payload.readInt();
        stake.max_stake = payload.readInt();
        stake.peiLv = double(payload.readFloat());
        stakes.append(QVariant::fromValue(stake));
    }
    SocketEvent event(SocketEvent::STAKE_RETURN, stakes);
    skt.dispatchEvent(event);
    return true;
}
