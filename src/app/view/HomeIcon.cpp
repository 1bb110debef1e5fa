/*
 * Binds the clip to the "HomeIcon" symbol of its own art.
 */
#include "HomeIcon.h"

HomeIcon::HomeIcon(QGraphicsItem* parent) : rt::MovieClip(ART, QStringLiteral("HomeIcon"), parent) {}

HomeIcon::~HomeIcon() = default;
