#pragma once
// The cards panel of the lower panel: the cards of the current hand at their
// deal positions (player's row on the left, banker's on the right), the points
// of each side, the table letter and an information line. Each dealt card plays
// the sound of its side's new points; a settlement plays the result sound and
// greys the losing row (both on a tie); a new hand or a re-deal empties it; the
// table status rebuilds the hand in progress, silently.
//
// Outside input: a card at a deal position outside 1..6 is ignored with a
// warning; points outside 0..9 hide their points clip (and play nothing); a
// table name that is not one of "A".."J" hides the table letter.
//
// A one-frame clip of 320 x 200 in its own units, fitted to its box by ZoomMC.
// Main thread only.

#include "ZoomMC.h"

#include <QVariant>

#include <optional>

namespace rt {
class TextField;
}
class PaiContainer;
class deskLabels_83;
struct FaPaiData;
struct GameInfoData;
struct TongJiData;

class PaisMC : public ZoomMC
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 320;
    static constexpr qreal HEIGHT = 200;
    static inline const QString ART = QStringLiteral(":/art/pais.svg");

    explicit PaisMC(QGraphicsItem* parent = nullptr);
    ~PaisMC() override;

    void onGameInfoReturn(const GameInfoData& data);
    void onTongJi(const TongJiData& data);
    void onNewRun();
    void onFapai(const FaPaiData& data);
    void reset();
    void onReFapai();

    // The same for the room events' payloads; a payload of another type does nothing.
    void onGameInfoReturn(const QVariant& data);
    void onTongJi(const QVariant& data);
    void onFapai(const QVariant& data);

    // The information line under the cards; the lower panel writes it.
    rt::TextField* info_txt() const { return _info_txt; }
    PaiContainer* p_pais() const { return _p_pais; }
    PaiContainer* b_pais() const { return _b_pais; }
    deskLabels_83* label_mc() const { return _label_mc; }
    rt::MovieClip* ppoint_mc() const { return _ppoint_mc; }
    rt::MovieClip* bpoint_mc() const { return _bpoint_mc; }

    // The table letter's frame: 1..10 for "A".."J" in either case; none for any other name.
    static std::optional<int> deskLetterFrame(const QString& deskName);

private:
    // Shows the clip at the points' frame, or hides it for points outside 0..9.
    static void showPoints(rt::MovieClip* clip, int points);
    static bool isPoints(int points) { return points >= 0 && points <= 9; }

    rt::MovieClip* _badge;
    PaiContainer* _p_pais;
    PaiContainer* _b_pais;
    rt::TextField* _info_txt;
    deskLabels_83* _label_mc;
    rt::MovieClip* _ppoint_mc;
    rt::MovieClip* _bpoint_mc;
};
