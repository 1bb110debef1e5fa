/*
 * Wraps the tile art in a layout component and copies the art's size into the component after each
 * resize, so that layout sees the real extent. The text and letter calls pass straight through to
 * the art.
 */
#include "DeskListTile.h"

#include "DeskListTileMC.h"

#include <cmath>

namespace {
// The scroller's and the tile group's margins on both sides, and the gap.
constexpr double kMarginsPx = 50;
constexpr double kColumns = 2;
} // namespace

DeskListTile::DeskListTile(QGraphicsItem* parent) : rt::UIComponent(parent), mc(new DeskListTileMC(this))
{
    rt::UIComponent::setWidth(mc->width());
    rt::UIComponent::setHeight(std::ceil(mc->height()));
}

DeskListTile::~DeskListTile() = default;

void DeskListTile::setLabelIndex(double n)
{
    mc->setLabelIndex(n);
}

void DeskListTile::setGameName(const QString& name)
{
    mc->setGameName(name);
}

qreal DeskListTile::widthFor(double stageWidth)
{
    // A stage 480 wide gives floor(430 / 2) = 215.
    return std::floor((stageWidth - kMarginsPx) / kColumns);
}

qreal DeskListTile::heightFor(qreal w, qreal ratio)
{
    // A width of 215 at a ratio of 1.5 gives 143.33, rounded up to 144.
    return std::ceil(w / ratio);
}

void DeskListTile::setWidth(qreal w)
{
    // Read before the width changes, because setting the width alone would already distort the
    // ratio.
    const qreal ratio = mc->width() / mc->height();
    mc->setWidth(w);
    mc->setHeight(heightFor(mc->width(), ratio));
    rt::UIComponent::setWidth(mc->width());
    rt::UIComponent::setHeight(std::ceil(mc->height()));
}

QString DeskListTile::label() const
{
    return mc->label();
}
