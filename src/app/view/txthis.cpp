/*
 * Gives Langnage the name txthis, with no behaviour added.
 */
#include "txthis.h"

txthis::txthis(QGraphicsItem* parent) : Langnage(QStringLiteral("txthis"), parent) {}

txthis::~txthis() = default;
