#pragma once

// A client of the hall: one login, then heartbeats, each answered so that the client's
// silence limit never cuts a healthy connection. Anything else closes it.

#include "PeerConnection.h"

namespace tablesim {

class Accounts;

class HallClient : public PeerConnection
{
    Q_OBJECT
public:
    static constexpr int kMaxFieldBytes = 64;
    static constexpr int kHeartbeat = 9999;

    HallClient(QTcpSocket* socket, int id, const Accounts& accounts, int loginTimeoutMs, QObject* parent);

protected:
    void consume(QByteArray& buffer) override;

private:
    enum class State { Login, Ready, Refused };
    const Accounts& m_accounts;
    State m_state = State::Login;
};

} // namespace tablesim
