/*
 * Decodes the stake limits and odds of all betting areas in one pass and dispatches them as a
 * single STAKE_RETURN event.
 */
#include "StakeReturnHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "net/VrellCommandSet.h"
#include "vos/Stake.h"

#include <QVariantList>

void StakeReturnHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    QVariantList stakes;
    for (int i = 0; i < kAreas; ++i) {
        socket.readByte(); // the record's first byte carries nothing we use
        Stake stake;
        // The area's code is not in the record: it follows from the record's position, so the loop
        // order must match MAHAO.
        stake.maHao = VrellCommandSet::MAHAO.value(i);
        stake.min_stake = socket.readInt();
        stake.max_stake = socket.readInt();
        stake.peiLv = double(socket.readFloat());
        stakes.append(QVariant::fromValue(stake));
    }
    SocketEvent event(SocketEvent::STAKE_RETURN, stakes);
    skt.dispatchEvent(event);
}
