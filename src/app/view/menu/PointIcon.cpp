/*
 * Picks the PointIcon symbol; MenuIcon does the loading and scaling.
 */
#include "PointIcon.h"

namespace menu {

PointIcon::PointIcon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("PointIcon"), parent) {}

PointIcon::~PointIcon() = default;

} // namespace menu
