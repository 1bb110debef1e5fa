/*
 * Joins the strip to its users: slide requests go down to it, and its end-of-slide event comes
 * back up as this item's own event.
 */
#include "BtnBarMC.h"

#include "BtnBarBtn.h"
#include "BtnBarBtns.h"

#include "runtime/display/MovieClip.h"

BtnBarMC::BtnBarMC(QGraphicsItem* parent) : rt::Sprite(parent)
{
    setFlag(ItemClipsChildrenToShape);
    auto* backdrop = new rt::MovieClip(BtnBarBtn::ART, QStringLiteral("BtnBarMC"), this);
    backdrop->setMouseEnabled(false);
    bar = new BtnBarBtns(this);
    bar->setObjectName(QStringLiteral("bar"));
    bar->addEventListener(BtnBarBtns::ON_SELECT_INDEX, this, [this](rt::Event&) { onSelectIndex(); });
}

BtnBarMC::~BtnBarMC() = default;

void BtnBarMC::scrollRight()
{
    bar->scrollRight();
}

void BtnBarMC::scrollLeft()
{
    bar->scrollLeft();
}

void BtnBarMC::onSelectIndex()
{
    // Stored before the dispatch, so a listener already reads the new index.
    selectedIndex = bar->index();
    dispatchEvent(ON_SELECT_INDEX);
}
