/*
 * Passes the name txtbet to Langnage and adds nothing else.
 */
#include "txtbet.h"

txtbet::txtbet(QGraphicsItem* parent) : Langnage(QStringLiteral("txtbet"), parent) {}

txtbet::~txtbet() = default;
