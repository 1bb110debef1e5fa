#include "NewRunHandler.h"

#include "NewRoundHandler.h"
#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "utils/Logger.h"
#include "vos/RoundData.h"

bool NewRunHandler::handleCommand(BaseSocketTool& skt)
{
    const std::optional<RoundData> result = NewRoundHandler::readRound(skt.socket());
    if (!result)
        return false;
    Param::hasBet = false;
    Logger::debug(QStringLiteral("新轮开始:RunID=") + QString::number(result->noRun) +
                  QStringLiteral(" RoundID=") + QString::number(result->noRound));
    SocketEvent event(SocketEvent::NEW_RUN, QVariant::fromValue(*result));
    skt.dispatchEvent(event);
    return true;
}
