#pragma once
// A dealt card as a value: the card id from the server (0..51 for a real card),
// its deal position 1..6 (odd: player's side, even: banker's side) and its side.
// Views make their own card symbol from it.

#include <QMetaType>
#include <QString>

struct PaiValue
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(bool isBanker MEMBER isBanker)
public:
    int id = 0;
    int position = 0;
    bool isBanker = false;

    int suit() const { return id / 13; }     // 0..3 for a real card
    int num() const { return id % 13; }      // rank index, ace first
    QString pname() const;                   // suit character + face character
    int huase() const { return findPokerColor(id); }
    bool redDigits() const { return id > -1 && (id < 13 || (id > 25 && id < 39)); }
    bool isValid() const { return id >= 0 && id < 52; }

    // The suit frame of a card id: 2 for 0..12, 1 for 13..25, 4 for 26..38, else 3.
    static int findPokerColor(int n);
};
Q_DECLARE_METATYPE(PaiValue)
