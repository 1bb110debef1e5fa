/*
 * Picks the ExitIcon symbol; MenuIcon does the loading and scaling.
 */
#include "ExitIcon.h"

namespace menu {

ExitIcon::ExitIcon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("ExitIcon"), parent) {}

ExitIcon::~ExitIcon() = default;

} // namespace menu
