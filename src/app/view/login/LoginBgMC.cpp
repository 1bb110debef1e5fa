/*
 * Loads the background art and stops it on its first frame.
 */
#include "LoginBgMC.h"

LoginBgMC::LoginBgMC(QGraphicsItem* parent)
    : rt::MovieClip(QStringLiteral(":/art/login.svg"), QStringLiteral("LoginBgMC"), parent)
{
    gotoAndStop(1);
}

LoginBgMC::~LoginBgMC() = default;
