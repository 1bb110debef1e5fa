#pragma once

// Builds the game server's packets: the hall and room login replies, the room data
// block and every server command (a signed 16-bit id followed by its payload).

#include "BaccaratRules.h"
#include "TableSetup.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace tablesim {

struct Account;

// One hand of the result history.
struct HistoryEntry
{
    int resultByte = 0; // winner code × 10 + pair flag
    int winningPoint = 0;
};

// The room as the data block after the room login describes it.
struct RoomInfo
{
    QString gameId;
    QString gameName;
    QString serverId;
    QString serverName; // sent in Big5
    TableSetup desk;     // the table the block names
    QString chips;      // chip values, "," separated
};

// The account block's fixed values for every account of the room.
struct AccountTerms
{
    QString clubId;
    QString franchiserId;
    qint64 minStake = 10;
    qint64 maxStake = 20000;
    QString currencyCode;
    QString currencyName;
    bool vip = false;
    float rate = 0.0f;
};

struct TableStatus
{
    int noRun = 0;
    int noRound = 0;
    int active = 0;
    int leaveTime = 0;
    int totalTime = 0;
    int playerPoint = 0;
    int bankerPoint = 0;
    int winFlag = 0;
    std::array<int, 6> cards{-1, -1, -1, -1, -1, -1};
};

class ServerPackets
{
public:
    // Server command ids.
    enum Command {
        Notice = 1,
        DeskEntered = 5,
        NewRound = 7,
        Settlement = 9,
        Card = 12,
        NewShoe = 13,
        History = 24,
        StakeList = 25,
        Status = 26,
        BetResult = 33,
        BettingStop = 37,
        CountDown = 41,
        ClearAllResult = 48,
        Intermission = 50,
        StakeLimits = 54,
        Ping = 9999,
    };
    static constexpr int kMaxHistoryHands = 127;
    static constexpr const char* kNoticeSeparator = "|||";

    static QByteArray hallLoginReply(int code);
    // Code 1 is followed by the account block and the room data block.
    static QByteArray roomLoginReply(int code, const Account* account, const AccountTerms& terms,
                                     const RoomInfo& room);
    static QByteArray accountBlock(const Account& account, const AccountTerms& terms);
    static QByteArray roomDataBlock(const RoomInfo& room);

    static QByteArray notice(const QString& chinese, const QString& thai, const QString& english);
    static QByteArray deskEntered(const QString& gameId, const QString& serverId, const QString& deskId);
    static QByteArray newHand(bool newShoe, int noRun, int noRound, int betTime);
    static QByteArray countDown(int seconds);
    static QByteArray bettingStop(qint64 serverTimeMs);
    static QByteArray card(int position, int cardId, int playerPoints, int bankerPoints);
    static QByteArray settlement(int resultByte, qint64 winScore, qint64 balance, qint64 points,
                                 bool keepOpen);
    static QByteArray history(const QList<HistoryEntry>& hands);
    static QByteArray stakeList(const TableSetup& table);
    static QByteArray status(const TableStatus& status);
    static QByteArray stakeLimits(const TableLimits& limits);
    static QByteArray betResult(int ret, qint64 balance, qint64 amount, int areaCode);
    static QByteArray clearAllResult(int ret, qint64 balance);
    static QByteArray intermission();
    static QByteArray ping();
};

} // namespace tablesim
