#pragma once
// The process-wide settings and run-time state, read and written directly by name.
// Deployment settings (hosts, the review account, the start-up configuration URL)
// are applied by AppSettings before anything reads them. Main thread only.

#include "vos/VideoConfig.h"

#include <QHash>
#include <QString>

#include <limits>
#include <memory>

class Param
{
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // Service URLs; the start-up configuration replaces them.
    static inline QString CONFIG_URL;
    static inline QString DESK_CFG_URL;
    static inline QString LOGIN_URL;
    static inline QString ANDROID_MARKET_URL = QStringLiteral("market://search?q=pname:air.com.lumeric.vrell");
    static inline QString ANDROID_DOWNLOAD_URL;
    static inline QString ACCOUNT_URL;

    // Review account and versions.
    static inline QString REVIEW_VERSION = QStringLiteral("1.0.0");
    static inline QString CURRENT_VERSION = QStringLiteral("");
    static inline QString REVIEW_USERNAME;
    static inline QString REVIEW_PASSWORD;

    // Chosen table, servers and video.
    static inline QString DESK_NAME = QStringLiteral("");
    static inline QString GAME_ID = QStringLiteral("Vrell");
    static inline QString SERVER_ID = QStringLiteral("");
    static inline QString DESK_ID = QStringLiteral("");
    static inline QString SOCKET_IP;
    static inline double SOCKET_PORT = NaN;
    static inline QString HALL_SOCKET_IP;
    static inline double HALL_SOCKET_PORT = NaN;
    static inline std::shared_ptr<VideoConfig> videocfg;

    // User. passWord holds the clear password in memory only: never logged or stored.
    static inline QString userName = QStringLiteral("");
    static inline QString passWord = QStringLiteral("");
    static inline bool isTestUser = false;

    // Account block and limits of the current room login.
    static inline double balance = 0;
    static inline double minStake = NaN;
    static inline double maxStake = NaN;
    static inline double maxHeStake = 0;
    static inline double maxDDStake = 0;
    static inline QString club_id;
    static inline QString franchiser_id;
    static inline QString huiLv;
    static inline QString huiLvName;
    static inline bool vipFlag = false;
    static inline double shengDian = NaN;
    static inline double sdRate = NaN;

    // Shoe and hand.
    static inline QString run = QStringLiteral("");
    static inline QString round = QStringLiteral("");
    static inline bool hasBet = false;

    // Stage.
    static inline double stageWidth = 0;
    static inline double stageHeight = 0;

    static inline const QHash<QString, QString> platformMap = {
        {QStringLiteral("AND"), QStringLiteral("android")}, {QStringLiteral("IOS"), QStringLiteral("ios")},
        {QStringLiteral("MAC"), QStringLiteral("macintosh")}, {QStringLiteral("WIN"), QStringLiteral("windows")},
        {QStringLiteral("LNX"), QStringLiteral("linux")},   {QStringLiteral("QNX"), QStringLiteral("qnx")},
    };

    // The platform name from the first three characters of the runtime's version.
    static QString platform();

    Param() = delete;
};
