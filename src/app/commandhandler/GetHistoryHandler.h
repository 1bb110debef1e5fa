#pragma once
// Command 24: the table's result history as one snapshot: a signed count n, then
// n pairs of bytes (winner code * 10 + pair flag, winning point), earliest hand
// first. Announces "GET_HISTORY" with a QVariantList of Record, and keeps the win
// and pair counts of the last snapshot in static counters for the panel.
// Resumable over the count: length holds it while the hands' bytes are awaited.

#include "BaseCommandHandler.h"

#include <QVariantList>

#include <array>

namespace rt {
class ByteArray;
}

class GetHistoryHandler : public BaseCommandHandler
{
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.commandhandler::GetHistoryHandler";

    bool handleCommand(BaseSocketTool& skt) override;
    void reset() override { length = -1; }

    // Decodes the hands' byte pairs and replaces the static counters with their counts.
    QVariantList getRecord(rt::ByteArray& bytes);

    static double getPlayerCount() { return xzhCount[0]; }
    static double getBankerCount() { return xzhCount[1]; }
    static double getTieCount() { return xzhCount[2]; }
    static double getXDDCount() { return xzdCount[0]; }
    static double getZDDCount() { return xzdCount[1]; }
    static double getDaCount() { return dxCount[1]; }
    static double getXiaoCount() { return dxCount[0]; }

    // The count of the snapshot being read; -1 while none has been read.
    double length = -1;

    static inline std::array<double, 3> xzhCount{}; // player, banker, tie wins
    static inline std::array<double, 2> dxCount{};  // small, big
    static inline std::array<double, 2> xzdCount{}; // player pairs, banker pairs
};
