#pragma once
// The dealer symbol: the room, the dealer and the table (drawn once per size
// and kept as a picture), with its named children, bottom to top: the card
// places x1, x2, z1, z2, x3, z3 (empty clips a card is put into; x for the
// player, z for the banker, 3 lies across), the hands hand_mc and the head
// face_mc. Natural size DealerArt::kSize (4:3). Owned by DealerAction.

#include "runtime/display/MovieClip.h"

#include <QPixmap>

class DealerFace;
class DealerHands;

class DealerMC : public rt::MovieClip
{
    Q_OBJECT
public:
    explicit DealerMC(QGraphicsItem* parent = nullptr);
    ~DealerMC() override;

    // The place "x" + n (banker false) or "z" + n, n 1..3; null for any other n.
    rt::MovieClip* slot(bool banker, int n) const;
    // The place's name, "x1".."z3".
    static QString slotName(bool banker, int n);

    // Showing the symbol plays the face from frame 1 and parks the hands on frame 1;
    // hiding parks both on frame 1. (The dealer shows and hides its holder instead.)
    void setVisible(bool visible);

    DealerHands* hand_mc;
    DealerFace* face_mc;

protected:
    void paintFrame(QPainter* painter, int frame) override;

private:
    QPixmap m_scene;
};
