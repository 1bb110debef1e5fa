/*
 * Picks the SoundIcon symbol; MenuIcon does the loading and scaling.
 */
#include "SoundIcon.h"

namespace menu {

SoundIcon::SoundIcon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("SoundIcon"), parent) {}

SoundIcon::~SoundIcon() = default;

} // namespace menu
