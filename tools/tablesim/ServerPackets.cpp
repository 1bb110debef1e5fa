/*
 * Builds the byte sequences the hall and the room send to their clients. Most packets start with a
 * command id from command(), followed by their fields in a fixed order without names or type
 * marks, so the order and width of the writes are the format itself. The two login replies have no
 * id and start with the result code. Callers pass plain values, get a finished QByteArray back and
 * hand it to send() or deliver().
 */
#include "ServerPackets.h"

#include "Accounts.h"
#include "WireWriter.h"

namespace tablesim {

namespace {
// Returns the writer by value with the id already in it, so that callers can chain their fields
// onto it.
WireWriter command(int id)
{
    WireWriter w;
    w.writeShort(id);
    return w;
}
} // namespace

// The whole reply is this one byte. The client has to know from its own login state that no
// command id comes first.
QByteArray ServerPackets::hallLoginReply(int code)
{
    return WireWriter().writeByte(code).bytes();
}

QByteArray ServerPackets::roomLoginReply(int code, const Account* account, const AccountTerms& terms,
                                         const RoomInfo& room)
{
    WireWriter w;
    w.writeByte(code);
    // A refusal ends after the code byte. The two blocks follow an accepted login only, the
    // account block first.
    if (code == 1 && account) {
        w.writeRaw(accountBlock(*account, terms));
        w.writeRaw(roomDataBlock(room));
    }
    return w.bytes();
}

QByteArray ServerPackets::accountBlock(const Account& account, const AccountTerms& terms)
{
    // Balance and points come from the account, the other fields from the terms shared by the
    // room's clients. No length is written in front, so a reader finds the end only by reading the
    // fields in this order.
    WireWriter w;
    w.writeString(terms.clubId)
        .writeInt(account.balance)
        .writeString(terms.franchiserId)
        .writeInt(terms.minStake)
        .writeInt(terms.maxStake)
        .writeString(terms.currencyCode)
        .writeString(terms.currencyName)
        .writeBoolean(terms.vip)
        .writeInt(account.points)
        .writeFloat(terms.rate);
    return w.bytes();
}

QByteArray ServerPackets::roomDataBlock(const RoomInfo& room)
{
    // The block is built from the inside out, because a length can be written only once the part
    // it measures is complete. The server and desk entries come first, then the body that holds
    // both with their lengths, and last the body's own length.
    WireWriter server;
    server.writeString(room.serverId)
        .writeBig5String(room.serverName)
        .writeString(room.desk.dealer)
        .writeString(QString())
        .writeString(QString())
        .writeByte(1); // game active
    // Three of the table's limits go in here; the minimum stake is left to stakeLimits().
    WireWriter desk;
    desk.writeString(room.desk.deskId)
        .writeString(room.desk.deskName)
        .writeInt(room.desk.limits.maxStake)
        .writeInt(room.desk.limits.maxHeStake)
        .writeInt(room.desk.limits.maxDDStake)
        .writeString(room.chips);

    // The counts are fixed at 1 because a RoomInfo describes one server with one desk. A second
    // entry would need both a higher count and its own length and bytes.
    WireWriter body;
    body.writeString(room.gameId)
        .writeString(room.gameName)
        .writeByte(1) // one server entry
        .writeShort(server.size())
        .writeRaw(server.bytes())
        .writeByte(1) // one table entry
        .writeShort(desk.size())
        .writeRaw(desk.bytes());

    WireWriter block;
    block.writeShort(body.size()).writeRaw(body.bytes());
    return block.bytes();
}

QByteArray ServerPackets::notice(const QString& chinese, const QString& thai, const QString& english)
{
    // The three languages travel as one string, and their order is what tells them apart.
    const QString sep = QString::fromLatin1(kNoticeSeparator);
    return command(Notice).writeString(chinese + sep + thai + sep + english).bytes();
}

QByteArray ServerPackets::deskEntered(const QString& gameId, const QString& serverId, const QString& deskId)
{
    return command(DeskEntered).writeString(gameId).writeString(serverId).writeString(deskId).bytes();
}

QByteArray ServerPackets::newHand(bool newShoe, int noRun, int noRound, int betTime)
{
    // Both kinds of hand carry the same fields; the command id alone says whether a new shoe
    // begins.
    return command(newShoe ? NewShoe : NewRound)
        .writeShort(noRun)
        .writeShort(noRound)
        .writeShort(betTime)
        .bytes();
}

QByteArray ServerPackets::countDown(int seconds)
{
    return command(CountDown).writeShort(seconds).bytes();
}

QByteArray ServerPackets::bettingStop(qint64 serverTimeMs)
{
    // A time in milliseconds, written as a long, unlike the seconds in countDown(), which go out
    // as a short.
    return command(BettingStop).writeLong(serverTimeMs).bytes();
}

QByteArray ServerPackets::card(int position, int cardId, int playerPoints, int bankerPoints)
{
    return command(Card)
        .writeByte(position)
        .writeByte(cardId)
        .writeByte(playerPoints)
        .writeByte(bankerPoints)
        .bytes();
}

QByteArray ServerPackets::settlement(int resultByte, qint64 winScore, qint64 balance, qint64 points,
                                     bool keepOpen)
{
    return command(Settlement)
        .writeByte(resultByte)
        .writeInt(winScore)
        .writeInt(balance)
        .writeInt(points)
        .writeByte(keepOpen ? 1 : 0)
        .bytes();
}

QByteArray ServerPackets::history(const QList<HistoryEntry>& hands)
{
    // The count is a signed byte: only the latest hands fit.
    const qsizetype first = std::max<qsizetype>(0, hands.size() - kMaxHistoryHands);
    WireWriter w = command(History);
    // Counts the hands that follow, not the length of the list. With 5 hands more than the limit,
    // first is 5, the 5 oldest are skipped and the count equals the limit. An empty list gives a
    // count of 0 and no pairs.
    w.writeByte(int(hands.size() - first));
    for (qsizetype i = first; i < hands.size(); ++i)
        w.writeByte(hands[i].resultByte).writeByte(hands[i].winningPoint);
    return w.bytes();
}

QByteArray ServerPackets::stakeList(const TableSetup& table)
{
    const TableLimits& l = table.limits;
    WireWriter w = command(StakeList);
    // Limits and odds are indexed from 0, but the area number sent is one higher, matching the
    // numbers clients use in their bets: index 0 goes out as area 1. No count is written, so the
    // reader must know the number of areas.
    for (int area = 0; area < TableSetup::kAreas; ++area)
        w.writeByte(area + 1)
            .writeInt(l.minimumOf(area))
            .writeInt(l.maximumOf(area))
            .writeFloat(table.odds[size_t(area)]);
    return w.bytes();
}

QByteArray ServerPackets::status(const TableStatus& s)
{
    WireWriter w = command(Status);
    w.writeShort(s.noRun)
        .writeShort(s.noRound)
        .writeByte(s.active)
        .writeShort(s.leaveTime)
        .writeShort(s.totalTime)
        .writeByte(s.playerPoint)
        .writeByte(s.bankerPoint)
        .writeByte(s.winFlag);
    // The cards come last and without a count, so a reader relies on their number being fixed.
    for (int card : s.cards)
        w.writeByte(card);
    return w.bytes();
}

QByteArray ServerPackets::stakeLimits(const TableLimits& limits)
{
    // The minimum stake leads, followed by the same three maximums, in the same order, as in the
    // desk entry of roomDataBlock().
    return command(StakeLimits)
        .writeInt(limits.minStake)
        .writeInt(limits.maxStake)
        .writeInt(limits.maxHeStake)
        .writeInt(limits.maxDDStake)
        .bytes();
}

QByteArray ServerPackets::betResult(int ret, qint64 balance, qint64 amount, int areaCode)
{
    // Amount and area are repeated from the request, so the client can tell which bet the result
    // belongs to.
    return command(BetResult).writeByte(ret).writeInt(balance).writeInt(amount).writeByte(areaCode).bytes();
}

QByteArray ServerPackets::clearAllResult(int ret, qint64 balance)
{
    // The balance is sent with refusals too, so the client can show the right sum whatever the
    // outcome.
    return command(ClearAllResult).writeByte(ret).writeInt(balance).bytes();
}

QByteArray ServerPackets::intermission()
{
    return command(Intermission).bytes();
}

QByteArray ServerPackets::ping()
{
    // Hall and room both answer a heartbeat with this packet, which is just its id.
    return command(Ping).bytes();
}

} // namespace tablesim
