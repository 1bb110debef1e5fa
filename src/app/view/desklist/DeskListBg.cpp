/*
 * Creates the picture as a child item and scales both axes alike, so its proportions stay.
 */
#include "DeskListBg.h"

#include "view/BgBmd.h"

namespace {
constexpr qreal kScale = 0.5;
} // namespace

DeskListBg::DeskListBg(QGraphicsItem* parent) : rt::Sprite(parent)
{
    bg = new BgBmd(this);
    bg->setScaleX(kScale);
    bg->setScaleY(kScale);
}

DeskListBg::~DeskListBg() = default;
