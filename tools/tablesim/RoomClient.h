#pragma once

// A client of the room: decodes the opening packet, the login and then the client's
// commands (enter table, bet, clear all bets, leave, heartbeat), and passes them to the
// room. Anything else closes this connection only.

#include "PeerConnection.h"

namespace tablesim {

class RoomServer;

class RoomClient : public PeerConnection
{
    Q_OBJECT
public:
    static constexpr int kMaxIdBytes = 64;
    static constexpr int kMaxDigestBytes = 64;

    // Client command ids.
    enum Command { Leave = 0, Opening = 1, EnterTable = 5, Bet = 6, ClearAll = 45, Heartbeat = 9999 };

    RoomClient(QTcpSocket* socket, int id, RoomServer& room, int loginTimeoutMs, QObject* parent);

    QString account() const { return m_account; }
    QString tableLabel() const { return m_table; }
    void setTableLabel(const QString& label) { m_table = label; }

protected:
    void consume(QByteArray& buffer) override;

private:
    enum class State { Opening, Login, Ready, Refused };
    // Returns false when the message is not complete yet.
    bool consumeOne(QByteArray& buffer, qsizetype& pos);

    RoomServer& m_room;
    State m_state = State::Opening;
    QString m_account;
    QString m_table;
};

} // namespace tablesim
