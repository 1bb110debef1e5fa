/*
 * Pairs the tab's art symbol with a txthis caption, which setLabel makes its child.
 */
#include "LishiMC.h"

#include "view/txthis.h"

LishiMC::LishiMC(QGraphicsItem* parent) : BtnBarBtn(QStringLiteral("LishiMC"), parent)
{
    setLabel(new txthis);
}

LishiMC::~LishiMC() = default;
