/*
 * Picks the VideoIcon symbol; MenuIcon does the loading and scaling.
 */
#include "VideoIcon.h"

namespace menu {

VideoIcon::VideoIcon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("VideoIcon"), parent) {}

VideoIcon::~VideoIcon() = default;

} // namespace menu
