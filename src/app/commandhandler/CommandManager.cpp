/*
 * Maps command ids to handler objects and runs the one that fits an incoming id. initCommands has
 * to fill the static map first, since until then every id counts as unknown and ends the
 * connection. After that, handleCommand looks up the id, lets the handler read from the socket
 * tool and returns the handler together with its consumed flag. Handlers stay in the map between
 * calls, so one that waits for more bytes keeps its progress.
 */
#include "CommandManager.h"

#include "AllowReturnGameRoomHandler.h"
#include "BaseCommandHandler.h"
#include "BeginOpenPaiHandler.h"
#include "BetResultHandler.h"
#include "ClearAllBetResultHandler.h"
#include "ClearBetResultHandler.h"
#include "ClientLoginDeskHandler.h"
#include "CountDownHandler.h"
#include "FaPaiHandler.h"
#include "GameInfoReturnHandler.h"
#include "GameOverHandler.h"
#include "GetAllBetRetrunHandler.h"
#include "GetBetAndBalanceHandler.h"
#include "GetClientStakeLimit.h"
#include "GetHistoryHandler.h"
#include "NewRoundHandler.h"
#include "NewRunHandler.h"
#include "PauseOrGoonHandler.h"
#include "PingHandler.h"
#include "ReOpenPaiHandler.h"
#include "StakeReturnHandler.h"
#include "TongJiHandler.h"
#include "UpdateMessageHandler.h"
#include "ZhongChangXiuXiHandler.h"
#include "net/BaseSocketTool.h"
#include "utils/Logger.h"

#include <stdexcept>

// The constructor only tests the pointer and never sets it; getInstance does that after its object
// is built, so that first construction passes and later ones throw.
CommandManager::CommandManager()
{
    if (instance)
        throw std::logic_error("充分实例化单例类");
}

CommandManager& CommandManager::getInstance()
{
    if (!instance) {
        // The pointer is still null while this object is constructed, which is what lets the
        // constructor's check pass.
        static CommandManager single;
        instance = &single;
    }
    return *instance;
}

// The map is not emptied first: each call replaces the handlers of the ids below, along with any
// half-read progress they held, and leaves other ids alone.
void CommandManager::initCommands()
{
    // One fresh instance per class and call; "enter openpai" names two commands.
    registerCommandHandler(12, QStringLiteral("FAPAI"), std::make_shared<FaPaiHandler>());
    registerCommandHandler(55, QStringLiteral("ALLOW_RETURN_GAMEROOM"),
                           std::make_shared<AllowReturnGameRoomHandler>());
    registerCommandHandler(37, QStringLiteral("enter openpai"), std::make_shared<BeginOpenPaiHandler>());
    registerCommandHandler(33, QStringLiteral("CLIENT_BET_RETURN"), std::make_shared<BetResultHandler>());
    registerCommandHandler(48, QStringLiteral("CLIENT_CLEAR_ALL_BET_RETURN"),
                           std::make_shared<ClearAllBetResultHandler>());
    registerCommandHandler(35, QStringLiteral("CLIENT_CLEAR_BET_RETURN"),
                           std::make_shared<ClearBetResultHandler>());
    registerCommandHandler(41, QStringLiteral("countDown"), std::make_shared<CountDownHandler>());
    registerCommandHandler(5, QStringLiteral("client login desk!"),
                           std::make_shared<ClientLoginDeskHandler>());
    registerCommandHandler(26, QStringLiteral("GET_GAME_STATUS_RETURN"),
                           std::make_shared<GameInfoReturnHandler>());
    registerCommandHandler(51, QStringLiteral("gameover"), std::make_shared<GameOverHandler>());
    registerCommandHandler(38, QStringLiteral("GET_ALL_BET_RETURN"),
                           std::make_shared<GetAllBetRetrunHandler>());
    registerCommandHandler(27, QStringLiteral("CLIENT_GET_BET"), std::make_shared<GetBetAndBalanceHandler>());
    registerCommandHandler(54, QStringLiteral("CLIENT_STAKE_LIMIT"), std::make_shared<GetClientStakeLimit>());
    registerCommandHandler(24, QStringLiteral("GET_HISTORY_RETURN"), std::make_shared<GetHistoryHandler>());
    registerCommandHandler(7, QStringLiteral("NEW_ROUND"), std::make_shared<NewRoundHandler>());
    registerCommandHandler(13, QStringLiteral("NEW_RUN"), std::make_shared<NewRunHandler>());
    registerCommandHandler(44, QStringLiteral("PASUE_GOON_BET_TIME"), std::make_shared<PauseOrGoonHandler>());
    registerCommandHandler(56, QStringLiteral("enter openpai"), std::make_shared<ReOpenPaiHandler>());
    registerCommandHandler(25, QStringLiteral("GET_STAKEID_RETURN"), std::make_shared<StakeReturnHandler>());
    registerCommandHandler(9, QStringLiteral("TONGJI"), std::make_shared<TongJiHandler>());
    registerCommandHandler(1, QStringLiteral("UPDATE_MESSAGE"), std::make_shared<UpdateMessageHandler>());
    registerCommandHandler(50, QStringLiteral("ZCXX"), std::make_shared<ZhongChangXiuXiHandler>());
    registerCommandHandler(9999, QStringLiteral("PING"), std::make_shared<PingHandler>());
}

// Stamps the id and name on the handler, then stores it under the id. The handler must not be
// null, as it is dereferenced at once. A second registration of an id replaces the first.
void CommandManager::registerCommandHandler(int cmd, const QString& name,
                                            std::shared_ptr<BaseCommandHandler> handler)
{
    handler->CMD = cmd;
    handler->name = name;
    allHandler[cmd] = std::move(handler);
}

HandlerParam CommandManager::handleCommand(int cmd, BaseSocketTool& skt)
{
    // This local shared_ptr keeps the handler alive through the call, even if an event listener
    // registers new handlers or clears the map.
    std::shared_ptr<BaseCommandHandler> handler = handlerFor(cmd);
    if (!handler) {
        Logger::error([cmd] { return QStringLiteral("未能识别的指令：") + QString::number(cmd); });
        skt.disconnectAndExit();
        return HandlerParam(nullptr, false);
    }
    // Run before the return statement, because the handler pointer is moved away there.
    const bool consumed = handler->handleCommand(skt);
    return HandlerParam(std::move(handler), consumed);
}

std::shared_ptr<BaseCommandHandler> CommandManager::handlerFor(int cmd)
{
    // Uses find, since operator[] would add a null entry for each unknown id.
    const auto it = allHandler.find(cmd);
    return it == allHandler.end() ? nullptr : it->second;
}

void CommandManager::clear()
{
    allHandler.clear();
}
