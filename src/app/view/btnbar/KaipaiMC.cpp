/*
 * Pairs the tab's art symbol with a txtresult caption, which setLabel makes its child.
 */
#include "KaipaiMC.h"

#include "view/txtresult.h"

KaipaiMC::KaipaiMC(QGraphicsItem* parent) : BtnBarBtn(QStringLiteral("KaipaiMC"), parent)
{
    setLabel(new txtresult);
}

KaipaiMC::~KaipaiMC() = default;
