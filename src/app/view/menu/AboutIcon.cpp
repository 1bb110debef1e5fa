/*
 * Picks the AboutIcon symbol; MenuIcon does the loading and scaling.
 */
#include "AboutIcon.h"

namespace menu {

AboutIcon::AboutIcon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("AboutIcon"), parent) {}

AboutIcon::~AboutIcon() = default;

} // namespace menu
