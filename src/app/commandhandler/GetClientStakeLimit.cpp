/*
 * Decodes four limits, stores them in Param and then announces them. All four have the same wire
 * type, so a swapped read would still fit the 16 bytes and silently mix up the limits.
 */
#include "GetClientStakeLimit.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "vos/StakeLimitData.h"

void GetClientStakeLimit::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    StakeLimitData result;
    result.minStake = socket.readInt();
    result.maxStake = socket.readInt();
    result.maxHeStake = socket.readInt();
    result.maxDDStake = socket.readInt();
    Logger::debug([&] {
        return QStringLiteral("stake limit:") + numberText(result.minStake) + QLatin1Char(',') +
               numberText(result.maxStake) + QLatin1Char(',') + numberText(result.maxHeStake) +
               QLatin1Char(',') + numberText(result.maxDDStake);
    });
    // Param is written ahead of the dispatch, so listeners get the same limits from it as from the
    // event's data.
    Param::minStake = result.minStake;
    Param::maxStake = result.maxStake;
    Param::maxHeStake = result.maxHeStake;
    Param::maxDDStake = result.maxDDStake;
    SocketEvent event(SocketEvent::GET_CLIENT_STAKE_LIMIT, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}
