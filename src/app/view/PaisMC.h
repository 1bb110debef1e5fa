#pragma once
// The cards panel of the lower panel: the cards of the current hand at their
// deal positions, the points of each side, the table letter and an
// information line. Fitted to its box like every ZoomMC.

#include "ZoomMC.h"

namespace rt {
class TextField;
}

class PaisMC : public ZoomMC
{
    Q_OBJECT
public:
    explicit PaisMC(QGraphicsItem* parent = nullptr);
    ~PaisMC() override;

    // The information line under the cards.
    rt::TextField* info_txt() const { return _info_txt; }

private:
    rt::TextField* _info_txt;
};
