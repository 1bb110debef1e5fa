#pragma once
// The history board's rules, without any drawing: which board is shown, the
// intermission, the current hand number, and whether a snapshot is drawn.
//
// A snapshot is drawn only outside an intermission, from hand 2 on, when it is
// not empty and its first hand's point is below 10. The hand number comes from
// every game status and also from every new-hand and new-shoe event, so a player
// who sat down at hand 0 or 1 sees the roads from the next hand on.

#include "Record.h"

#include <QList>
#include <QVariant>

#include <optional>

class HistoryBarState
{
public:
    enum class Board { BigRoad, BeadPlate, DerivedRoads };

    // A new hand or shoe begins; round is the event's data (its noRound, when it
    // has one, becomes the hand number).
    void onNew(const QVariant& round = {});
    void onTimeOut() { _break = 1; }
    // A game status: its noRound becomes the hand number.
    void onGameInfo(const QVariant& status);
    void setGameRound(double noRound);

    bool accepts(const QList<Record>& records) const;

    Board shown() const { return _shown; }
    void show(Board board) { _shown = board; }

    int breakFlag() const { return _break; }
    int gameRound() const { return _gameRound; }

    // The field noRound of an event payload (a record with that property or a
    // map with that key), if it has one.
    static std::optional<double> roundOf(const QVariant& payload);
    // A number as a hand number: truncated; not a number gives 0.
    static int toRound(double value);

private:
    int _break = 0;
    int _gameRound = 0;
    Board _shown = Board::BigRoad;
};
