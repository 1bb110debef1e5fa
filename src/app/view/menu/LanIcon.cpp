/*
 * Picks the LanIcon symbol; MenuIcon does the loading and scaling.
 */
#include "LanIcon.h"

namespace menu {

LanIcon::LanIcon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("LanIcon"), parent) {}

LanIcon::~LanIcon() = default;

} // namespace menu
