#pragma once
// The outcome of a hand, decoded from one result byte: winner code * 10 + pair flag
// (pair flag 0 none, 1 banker pair, 2 player pair, 3 both).

#include <QMetaType>

class Winner
{
    Q_GADGET
    Q_PROPERTY(double winFlag READ winFlag)
    Q_PROPERTY(double winner READ winner)
    Q_PROPERTY(double xdw READ xdw)
    Q_PROPERTY(double zdw READ zdw)
public:
    Winner() = default;
    explicit Winner(double winFlag);

    double winFlag() const { return _winFlag; }
    double winner() const { return _winner; } // 1 player, 2 banker, 3 tie
    double xdw() const { return _xdw; }       // player pair
    double zdw() const { return _zdw; }       // banker pair

private:
    double _winFlag = 0;
    double _winner = 0;
    double _xdw = 0;
    double _zdw = 0;
};
Q_DECLARE_METATYPE(Winner)
