/*
 * Picks the HelpIcon symbol; MenuIcon does the loading and scaling.
 */
#include "HelpIcon.h"

namespace menu {

HelpIcon::HelpIcon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("HelpIcon"), parent) {}

HelpIcon::~HelpIcon() = default;

} // namespace menu
