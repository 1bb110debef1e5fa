#pragma once
// The picture of one playing card, made from a card id: a face, a suit picture
// and the rank digit twice (top-left and, turned over, bottom-right), the digits
// red for suits 0 and 2. Art from cards.svg, drawn at the size shown, so a card
// is crisp at any scale. Also carries the deal position and side for the cards
// panel. The id is not checked: ids above 51 from the server show suit frame 3
// and rank frame (id mod 13) + 1 in the digits' own colour.
// Natural size kWidthPx x kHeightPx. Made by PaiFactory; owned by whoever places it.

#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
}

class PaiMC : public rt::Sprite
{
    Q_OBJECT
public:
    enum { Type = UserType + 100 };
    static inline const QString ART = QStringLiteral(":/art/cards.svg");
    static constexpr qreal kWidthPx = 60;
    static constexpr qreal kHeightPx = 84;

    explicit PaiMC(double id, QGraphicsItem* parent = nullptr);
    ~PaiMC() override;
    int type() const override { return Type; }

    rt::MovieClip* huase_mc;
    rt::MovieClip* num1_mc;
    rt::MovieClip* num2_mc;
    int position = 0;

    static int findPokerColor(int n);
    QString pname() const { return _pname; }
    bool isBanker() const { return _isBanker; }
    void setIsBanker(bool banker) { _isBanker = banker; }
    double id() const { return _id; }
    double huase() const { return _huase; }
    double num() const { return _num; }
    // Whether the digits carry the red colour offset.
    bool redDigits() const { return m_red; }

protected:
    QRectF ownBounds() const override { return QRectF(0, 0, kWidthPx, kHeightPx); }

private:
    double _id;
    QString _pname;
    bool _isBanker = false;
    double _huase;
    double _num;
    bool m_red = false;
};
