/*
 * Holds the background symbol on its first frame.
 */
#include "BgBmd.h"

BgBmd::BgBmd(QGraphicsItem* parent) : rt::MovieClip(ART, QStringLiteral("BgBmd"), parent)
{
    gotoAndStop(1);
}

BgBmd::~BgBmd() = default;
