#pragma once
// Small handlers registered by the connection tests, so the pump is exercised
// without the real command set.

#include "commandhandler/BaseCommandHandler.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"

#include "runtime/net/ByteArray.h"

#include <QString>

namespace nettest {

// Waits for a fixed-size payload, then dispatches type with the payload's bytes
// as hex. Counts its calls.
class FixedHandler : public BaseCommandHandler
{
public:
    FixedHandler(QString type, int size) : type(std::move(type)), size(size) {}
    bool handleCommand(BaseSocketTool& skt) override
    {
        ++calls;
        GameSocket& s = *skt.socket();
        if (s.bytesAvailable() < size)
            return false;
        rt::ByteArray payload;
        if (size > 0)
            s.readBytes(payload, 0, size);
        SocketEvent event(type, QString::fromLatin1(payload.data().toHex()));
        skt.dispatchEvent(event);
        return true;
    }
    QString type;
    int size;
    int calls = 0;
};

// Closes the socket from the client's side, as a settlement with lock 0 does.
class ClosingHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override
    {
        skt.socket()->close();
        SocketEvent event(QStringLiteral("closed"));
        skt.dispatchEvent(event);
        return true;
    }
};

// Reads four bytes without checking first: a faulty handler.
class OverreadingHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override
    {
        skt.socket()->readInt();
        return true;
    }
};

} // namespace nettest
