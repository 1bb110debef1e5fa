#include "BaseSocketTool.h"

#include "GameSocket.h"

BaseSocketTool::BaseSocketTool(QObject* parent) : QObject(parent) {}

BaseSocketTool::~BaseSocketTool() = default;

void BaseSocketTool::disconnectAndExit()
{
    if (_socket)
        _socket->close();
}

void BaseSocketTool::protocolError(const QString&)
{
    disconnectAndExit();
}
