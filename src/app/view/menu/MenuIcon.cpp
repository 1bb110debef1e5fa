#include "MenuIcon.h"

namespace menu {

MenuIcon::MenuIcon(const QString& symbol, QGraphicsItem* parent) : rt::MovieClip(ART, symbol, parent)
{
    setObjectName(symbol);
    // The menu item takes the touch, not its icon.
    setMouseEnabled(false);
}

MenuIcon::~MenuIcon() = default;

} // namespace menu
