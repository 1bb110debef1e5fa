/*
 * Pairs the tab's art symbol with a txtbet caption, which setLabel makes its child.
 */
#include "XiazhuMC.h"

#include "view/txtbet.h"

XiazhuMC::XiazhuMC(QGraphicsItem* parent) : BtnBarBtn(QStringLiteral("XiazhuMC"), parent)
{
    setLabel(new txtbet);
}

XiazhuMC::~XiazhuMC() = default;
