/*
 * Turns the bytes of a hall client into one login check and then a ping for each heartbeat.
 * PeerConnection passes its input buffer to consume() as data arrives, and m_state decides how the
 * next bytes are read. Bytes are removed only up to the end of the last complete message, so a
 * half-received one stays at the front and is decoded again from its start on the next call.
 */
#include "HallClient.h"

#include "Accounts.h"
#include "ServerPackets.h"
#include "WireReader.h"

#include <QLoggingCategory>

namespace tablesim {

Q_LOGGING_CATEGORY(lcHall, "tablesim.hall")

HallClient::HallClient(QTcpSocket* socket, int id, const Accounts& accounts, int loginTimeoutMs,
                       QObject* parent)
    : PeerConnection(socket, id, QStringLiteral("hall client"), loginTimeoutMs, parent), m_accounts(accounts)
{}

void HallClient::consume(QByteArray& buffer)
{
    WireReader r(buffer);
    qsizetype done = 0;
    while (!closing()) {
        if (m_state == State::Refused) {
            done = buffer.size();
            break;
        }
        if (m_state == State::Login) {
            QString name, digest;
            const auto first = r.readString(name, kMaxFieldBytes);
            // The digest is read only after a complete name. Otherwise the name's result carries
            // over, so this one value covers both fields.
            const auto second =
                first == WireReader::StringResult::Ok ? r.readString(digest, kMaxFieldBytes) : first;
            if (second == WireReader::StringResult::NeedMore)
                break;
            if (second == WireReader::StringResult::Malformed) {
                closeWithReason(QStringLiteral("malformed login packet"));
                break;
            }
            done = r.position();
            const int code = m_accounts.hallLogin(name, digest.toLatin1());
            // The reply must go out before closeWithReason(), because send() drops packets once
            // the connection is closing.
            send(ServerPackets::hallLoginReply(code));
            if (code == Accounts::kLoginAccepted) {
                qCInfo(lcHall).noquote() << "hall client" << id() << "logged in as" << name;
                m_state = State::Ready;
                loggedIn();
            } else {
                m_state = State::Refused;
                closeWithReason(QStringLiteral("hall login of %1 refused with %2").arg(name).arg(code), true);
            }
            continue;
        }
        const auto cmd = r.readUnsignedShort();
        if (!cmd)
            break;
        // An unknown command has no known length, so decoding could not resume behind it.
        if (*cmd != kHeartbeat) {
            closeWithReason(QStringLiteral("unknown hall command %1").arg(*cmd));
            break;
        }
        done = r.position();
        send(ServerPackets::ping());
    }
    buffer.remove(0, done);
}

} // namespace tablesim
