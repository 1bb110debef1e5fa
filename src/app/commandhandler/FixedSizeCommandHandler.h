#pragma once
// The base of the handlers whose command has a payload of a fixed size: nothing
// is read until all of it has arrived, then handlePayload reads exactly that many
// bytes from the socket. Such a handler keeps no progress between data events.

#include "BaseCommandHandler.h"

#include <QtGlobal>

class GameSocket;

class FixedSizeCommandHandler : public BaseCommandHandler
{
public:
    explicit FixedSizeCommandHandler(qsizetype payloadBytes) : m_payloadBytes(payloadBytes) {}

    bool handleCommand(BaseSocketTool& skt) final;

protected:
    virtual void handlePayload(GameSocket& socket, BaseSocketTool& skt) = 0;

private:
    qsizetype m_payloadBytes;
};
