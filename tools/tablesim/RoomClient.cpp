/*
 * Decodes a room client's byte stream and calls the matching RoomServer method for each complete
 * command. The states run from Opening through Login to Ready, or to Refused when the room rejects
 * the login. consume() repeats consumeOne() until a message is incomplete or the connection is
 * closing, and pos marks the end of what has been dealt with. A message cut off in the middle
 * leaves pos alone and is read again in full when more bytes arrive.
 */
#include "RoomClient.h"

#include "RoomServer.h"
#include "TableSetup.h"
#include "WireReader.h"

#include <initializer_list>
#include <optional>

namespace tablesim {

RoomClient::RoomClient(QTcpSocket* socket, int id, RoomServer& room, int loginTimeoutMs, QObject* parent)
    : PeerConnection(socket, id, QStringLiteral("room client"), loginTimeoutMs, parent), m_room(room)
{}

void RoomClient::consume(QByteArray& buffer)
{
    qsizetype pos = 0;
    while (!closing() && consumeOne(buffer, pos)) {
    }
    // Cut once after the loop, so pos stays a valid offset into the buffer for the messages
    // decoded in one call.
    buffer.remove(0, pos);
}

bool RoomClient::consumeOne(QByteArray& buffer, qsizetype& pos)
{
    WireReader r(buffer);
    r.seek(pos);
    // The result has three values: true when the fields were all read, false when one is
    // malformed, and empty when more bytes are needed. Callers must therefore test for a value
    // first and then look at it.
    auto readStrings = [&](std::initializer_list<std::pair<QString*, int>> fields) -> std::optional<bool> {
        for (const auto& [out, maxBytes] : fields) {
            switch (r.readString(*out, maxBytes)) {
            case WireReader::StringResult::Ok:
                break;
            case WireReader::StringResult::NeedMore:
                return std::nullopt;
            case WireReader::StringResult::Malformed:
                return false;
            }
        }
        return true;
    };

    switch (m_state) {
    case State::Opening: {
        const auto opening = r.readUnsignedShort();
        if (!opening)
            return false;
        if (*opening != Opening) {
            closeWithReason(QStringLiteral("expected the opening packet 1, got %1").arg(*opening));
            return false;
        }
        // The login timer keeps running: it covers the opening packet and the login together.
        m_state = State::Login;
        break;
    }
    case State::Login: {
        QString name, digest;
        const auto ok = readStrings({{&name, kMaxIdBytes}, {&digest, kMaxDigestBytes}});
        if (!ok)
            return false;
        if (!*ok) {
            closeWithReason(QStringLiteral("malformed login packet"));
            return false;
        }
        // Moved past the login before the room is asked, so these bytes are used up whether or not
        // the name is accepted.
        pos = r.position();
        // On refusal the room has already sent its reply and begun to close the connection. The
        // loop in consume() then ends through closing(), even though true is returned below.
        if (m_room.login(*this, name, digest.toLatin1())) {
            m_account = name;
            m_state = State::Ready;
            loggedIn();
        } else {
            m_state = State::Refused;
        }
        return true;
    }
    case State::Ready: {
        const auto cmd = r.readUnsignedShort();
        if (!cmd)
            return false;
        switch (*cmd) {
        case Heartbeat:
            pos = r.position();
            m_room.heartbeat(*this);
            return true;
        case Leave:
            pos = r.position();
            m_room.leave(*this);
            return true;
        case ClearAll:
            pos = r.position();
            m_room.clearAll(*this);
            return true;
        // If the area has arrived but the amount has not, nothing is used up, and the next call
        // starts again at the command id.
        case Bet: {
            const auto area = r.readByte();
            const auto amount = r.readInt();
            if (!area || !amount)
                return false;
            pos = r.position();
            // Areas count from 1 on the wire, so 0 is as unknown as kAreas + 1. The room relies on
            // this check and passes the area on as it is.
            if (*area < 1 || *area > TableSetup::kAreas) {
                closeWithReason(QStringLiteral("bet on unknown betting area %1").arg(*area));
                return false;
            }
            m_room.bet(*this, *area, *amount);
            return true;
        }
        // Also accepted from a client that is already at a table; the room then moves it.
        case EnterTable: {
            QString gameId, serverId, deskId;
            const auto ok =
                readStrings({{&gameId, kMaxIdBytes}, {&serverId, kMaxIdBytes}, {&deskId, kMaxIdBytes}});
            if (!ok)
                return false;
            if (!*ok) {
                closeWithReason(QStringLiteral("malformed enter-table command"));
                return false;
            }
            pos = r.position();
            m_room.enter(*this, gameId, serverId, deskId);
            return true;
        }
        // Without a known command there is no known length, so the start of the next message
        // cannot be found.
        default:
            closeWithReason(QStringLiteral("unknown command %1").arg(*cmd));
            return false;
        }
    }
    case State::Refused:
        // Nothing more is read from a client whose login was refused.
        pos = buffer.size();
        return false;
    }
    // Reached from the Opening state alone; the other cases set pos themselves and return.
    pos = r.position();
    return true;
}

} // namespace tablesim
