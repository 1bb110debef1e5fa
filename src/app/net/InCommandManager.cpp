#include "InCommandManager.h"

#include "BaseSocketTool.h"
#include "GameSocket.h"
#include "commandhandler/BaseCommandHandler.h"
#include "commandhandler/CommandManager.h"
#include "events/SocketEvent.h"

#include "runtime/net/EOFError.h"

InCommandManager::InCommandManager(BaseSocketTool& skt) : skt(skt) {}

void InCommandManager::reset()
{
    // The handler objects outlive this connection: what a pending one has read
    // belongs to a command that will never be completed.
    if (cmdHandler)
        cmdHandler->reset();
    cmdHandler.reset();
    cmd = -1;
}

void InCommandManager::update()
{
    const quint64 session = skt.session();
    const auto ended = [&] { return skt.session() != session; };
    try {
        for (;;) {
            if (cmdHandler) {
                // Held here too: a refill of the registry or a reset must not free it mid-call.
                const std::shared_ptr<BaseCommandHandler> handler = cmdHandler;
                const bool consumed = handler->handleCommand(skt);
                if (ended())
                    return;
                if (!consumed)
                    return;
                cmdHandler.reset();
                continue;
            }
            GameSocket* socket = skt.socket();
            if (socket && socket->connected()) {
                if (socket->bytesAvailable() < 2)
                    return;
                cmd = socket->readShort();
            }
            const HandlerParam result = CommandManager::handleCommand(cmd, skt);
            cmd = -1;
            if (ended()) {
                // No handler: the registry ended the connection (an unknown id, or the
                // socket found closed), which the screens must hear about. A handler that
                // ended it has reported it itself, or the game screen asked for it.
                if (!result.cmdHandler) {
                    SocketEvent event(SocketEvent::CONNECT_ERROR, BaseSocketTool::TEXT_CLOSED);
                    skt.dispatchEvent(event);
                }
                return;
            }
            if (!result.sucess) {
                cmdHandler = result.cmdHandler;
                return;
            }
        }
    } catch (const rt::EOFError&) {
        // A handler read past the waiting bytes: the stream is out of step for good.
        fail(QStringLiteral("指令读取越界，数据不足"));
    } catch (const std::exception& e) {
        fail(QStringLiteral("指令处理异常:") + QString::fromUtf8(e.what()));
    }
}

void InCommandManager::fail(const QString& reason)
{
    reset();
    if (!skt.manualClose)
        skt.protocolError(reason);
}
