#pragma once
// The lower panel of the game screen: the cards panel, the betting bar and the
// history board in one place, one of them shown at a time. It links the betting
// bar to the room connection (one bet in flight), turns warnings and refusals
// into message boxes and keeps the limit and information lines in the current
// language. The game screen creates it as its child `gui` and routes the room
// events listed below to it. Main thread only.

#include "runtime/ui/UIComponent.h"

namespace rt {
class Event;
}
class PaisMC;

class PaiUI : public rt::UIComponent
{
    Q_OBJECT
public:
    explicit PaiUI(QGraphicsItem* parent = nullptr);
    ~PaiUI() override;

    PaisMC* paimc() const { return _paimc; }

    // Room events routed by the game screen, each with its SocketEvent.
    void onNewRun(rt::Event& event);
    void onGameInfoReturn(rt::Event& event);
    void onFapai(rt::Event& event);
    void onReFapai(rt::Event& event);
    void onBetResult(rt::Event& event);
    void onClearAllBetResult(rt::Event& event);
    void onTongJi(rt::Event& event);
    void onChouMa(rt::Event& event);
    void onBetStop(rt::Event& event);

    // The tab bar's choice: betting bar (0), cards panel (1), history board (2).
    void showBetBar();
    void showPaiWin();
    void showHistoryBar();

    // Rewrites the texts a language switch does not reach by itself.
    void setlangtxt();

private:
    PaisMC* _paimc;
};
