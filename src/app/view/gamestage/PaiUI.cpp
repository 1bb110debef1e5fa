#include "PaiUI.h"

#include "view/PaisMC.h"

PaiUI::PaiUI(QGraphicsItem* parent) : rt::UIComponent(parent), _paimc(new PaisMC(this)) {}

PaiUI::~PaiUI() = default;

void PaiUI::onNewRun(rt::Event&) {}
void PaiUI::onGameInfoReturn(rt::Event&) {}
void PaiUI::onFapai(rt::Event&) {}
void PaiUI::onReFapai(rt::Event&) {}
void PaiUI::onBetResult(rt::Event&) {}
void PaiUI::onClearAllBetResult(rt::Event&) {}
void PaiUI::onTongJi(rt::Event&) {}
void PaiUI::onChouMa(rt::Event&) {}
void PaiUI::onBetStop(rt::Event&) {}
void PaiUI::showBetBar() {}
void PaiUI::showPaiWin() {}
void PaiUI::showHistoryBar() {}
void PaiUI::setlangtxt() {}
