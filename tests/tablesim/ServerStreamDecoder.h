#pragma once

// The tests' own reader of what the game server sends: the room login reply with its
// account block and room data block, then server commands, each decoded by its layout.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

struct ServerMessage
{
    int cmd = 0;          // -1 for the room login reply
    QList<double> values; // numbers in payload order (floats widened)
    QStringList texts;    // wire strings in payload order
    QList<int> bytes;     // history hands / status cards where a command carries them
};

class ServerStreamDecoder
{
public:
    enum class Mode { RoomLogin, Commands };
    explicit ServerStreamDecoder(Mode mode = Mode::RoomLogin) : m_mode(mode) {}

    // Appends received bytes; returns the messages completed by them.
    QList<ServerMessage> feed(const QByteArray& bytes);
    bool failed() const { return m_failed; }
    QString error() const { return m_error; }

    // Login reply: values = code, balance, minStake, maxStake, vip, points, rate;
    // texts = clubId, franchiserId, currency code, currency name, then the block's
    // gameId, gameName, serverId, serverName (Big5), dealer, deskId, deskName, chips.
private:
    std::optional<ServerMessage> next();

    Mode m_mode;
    QByteArray m_buffer;
    bool m_failed = false;
    QString m_error;
};
