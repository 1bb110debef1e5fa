#pragma once
// The base of the hall and room connections: one GameSocket kept for good,
// connecting, login, heartbeat and silence limit, reconnect, and the connection
// events (SocketEvent) dispatched from this object. Main thread only.
//
// Skeleton: the connection logic is filled in with the hall and room connections.

#include "runtime/core/EventDispatcher.h"

#include <QObject>

class GameSocket;

class BaseSocketTool : public QObject, public rt::EventDispatcher
{
    Q_OBJECT
public:
    explicit BaseSocketTool(QObject* parent = nullptr);
    ~BaseSocketTool() override;

    // The connection's socket; null until the first connect.
    GameSocket* socket() const { return _socket; }
    // Ends the connection for good.
    virtual void disconnectAndExit();
    // The server sent something that cannot be decoded (an impossible count or
    // length): logs it, ends the connection and reports a connection error.
    virtual void protocolError(const QString& reason);

protected:
    GameSocket* _socket = nullptr;
};
