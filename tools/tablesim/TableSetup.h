#pragma once

// What one table is: its label in the table list, its identity on the game server,
// and its stakes. Betting areas are indexed 0..4 (player, banker, tie, player pair,
// banker pair); the wire code of an area is its index + 1.

#include <QString>

#include <array>

namespace tablesim {

struct TableLimits
{
    qint64 minStake = 10;     // every area
    qint64 maxStake = 5000;   // player and banker, each
    qint64 maxHeStake = 1000; // tie
    qint64 maxDDStake = 500;  // each pair area

    // An area's limits (area 0..4), as the stake list announces them and bets are held to.
    qint64 minimumOf(int) const { return minStake; }
    qint64 maximumOf(int area) const { return area < 2 ? maxStake : area == 2 ? maxHeStake : maxDDStake; }
};

struct TableSetup
{
    static constexpr int kAreas = 5;

    QString label;  // "A".."J": what the table list shows and sends as deskid
    QString gameId; // game, server and desk identity used by the enter-table command
    QString serverId;
    QString deskId;
    QString deskName;
    QString dealer;
    TableLimits limits;
    // Odds per area as the stake list announces them.
    std::array<float, kAreas> odds{1.0f, 0.95f, 8.0f, 11.0f, 11.0f};
};

} // namespace tablesim
