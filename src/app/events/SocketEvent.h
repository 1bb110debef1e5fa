#pragma once
// What the connection objects and the command handlers announce. The type strings
// are the protocol layer's public vocabulary; data holds the payload named beside
// each type: records are the vos/ gadgets of that name, lists are QVariantLists,
// a bare number is a double.

#include "runtime/core/Event.h"

class SocketEvent : public rt::Event
{
public:
    static inline const QString CONNECTED = QStringLiteral("CONNECTED");                  // null
    static inline const QString CONNECT_ERROR = QStringLiteral("CONNECT_ERROR");          // message text
    static inline const QString LOGIN_FAULT = QStringLiteral("LOGIN_FAULT");              // message text
    static inline const QString LOGIN_SECUSS = QStringLiteral("LOGIN_SECUSS");            // null
    static inline const QString COUNT_DOWN = QStringLiteral("COUNT_DOWN");                // seconds left
    static inline const QString UPDATE_MESSAGE = QStringLiteral("UPDATE_MESSAGE");        // Chinese, English, Thai
    static inline const QString FAPAI = QStringLiteral("FAPAI");                          // FaPaiData
    static inline const QString REFAPAI = QStringLiteral("reFaPai");                      // null
    static inline const QString BET_RESULT = QStringLiteral("BET_RESULT");                // BetResultData
    static inline const QString CLEAR_ALL_BET_RESULT = QStringLiteral("ClearAllBetResult"); // ClearBetResultData
    static inline const QString STAKE_RETURN = QStringLiteral("StakeReturn");             // five Stake
    static inline const QString NEW_ROUND = QStringLiteral("newRound");                   // RoundData
    static inline const QString NEW_RUN = QStringLiteral("newRun");                       // RoundData
    static inline const QString BEGIN_OPEN_PAI = QStringLiteral("BeginOpenPai");          // server - local, ms
    static inline const QString TONG_JI = QStringLiteral("TongJi");                       // TongJiData
    static inline const QString GET_CLIENT_STAKE_LIMIT = QStringLiteral("getClientStakeLimit"); // StakeLimitData
    static inline const QString GAME_INFO_RETURN = QStringLiteral("gameInfoReturn");      // GameInfoData
    static inline const QString CLIENT_LOGIN_DESK = QStringLiteral("ClientLoginDesk");    // ClientLoginDeskData
    static inline const QString GET_HISTORY = QStringLiteral("GET_HISTORY");              // list of Record
    static inline const QString BET_STOP = QStringLiteral("betStop");                     // none
    static inline const QString TIME_OUT = QStringLiteral("timeOut");                     // TimeOutData
    static inline const QString CHOUMA = QStringLiteral("chouMa");                        // chip values as texts

    explicit SocketEvent(const QString& type, const QVariant& data = {}, bool bubbles = false,
                         bool cancelable = false)
        : rt::Event(type, data, bubbles, cancelable)
    {
    }
};
