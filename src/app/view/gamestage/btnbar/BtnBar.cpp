#include "BtnBar.h"

#include "events/GameEvent.h"
#include "view/btnbar/BtnBarBtns.h"
#include "view/btnbar/BtnBarMC.h"

#include <cmath>

BtnBar::BtnBar(QGraphicsItem* parent) : rt::UIComponent(parent)
{
    mc = new BtnBarMC(this);
    mc->setObjectName(QStringLiteral("mc"));
    mc->addEventListener(BtnBarMC::ON_SELECT_INDEX, this, [this](rt::Event&) { onSelect(); });
    // The whole strip, not what the window lets through.
    s_w = mc->bar->width();
    s_h = mc->bar->height();
}

BtnBar::~BtnBar() = default;

qreal BtnBar::heightFor(qreal w) const
{
    return 2 * std::ceil(w / s_w * s_h);
}

void BtnBar::updateDisplayList(qreal w, qreal)
{
    // The strip art is twice the window's width: scaling it to 2w makes the window span w.
    mc->setScaleX(2 * w / s_w);
    mc->setScaleY(heightFor(w) / s_h);
}

void BtnBar::scrollRight()
{
    mc->scrollRight();
}

void BtnBar::scrollLeft()
{
    mc->scrollLeft();
}

void BtnBar::onSelect()
{
    GameEvent event(ON_SELECT_INDEX, mc->selectedIndex);
    dispatchEvent(event);
}
