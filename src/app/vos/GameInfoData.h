#pragma once
// The whole state of the table: shoe and hand, phase, times, points, winner and
// the cards dealt so far (PaiValue, in deal order, without gaps).

#include <QMetaType>
#include <QVariantList>

struct GameInfoData
{
    Q_GADGET
    Q_PROPERTY(int noRun MEMBER noRun)
    Q_PROPERTY(int noRound MEMBER noRound)
    Q_PROPERTY(int active MEMBER active)
    Q_PROPERTY(int leaveTime MEMBER leaveTime)
    Q_PROPERTY(int totalTime MEMBER totalTime)
    Q_PROPERTY(int playerPoint MEMBER playerPoint)
    Q_PROPERTY(int bankerPoint MEMBER bankerPoint)
    Q_PROPERTY(int winFlag MEMBER winFlag)
    Q_PROPERTY(QVariantList pais MEMBER pais)
public:
    int noRun = 0;
    int noRound = 0;
    int active = 0; // table phase; 1: a new game starts and bets are invited
    int leaveTime = 0;
    int totalTime = 0;
    int playerPoint = 0;
    int bankerPoint = 0;
    int winFlag = 0;
    QVariantList pais;
};
Q_DECLARE_METATYPE(GameInfoData)
