/*
 * Picks the Sound2Icon symbol; MenuIcon does the loading and scaling.
 */
#include "Sound2Icon.h"

namespace menu {

Sound2Icon::Sound2Icon(QGraphicsItem* parent) : MenuIcon(QStringLiteral("Sound2Icon"), parent) {}

Sound2Icon::~Sound2Icon() = default;

} // namespace menu
