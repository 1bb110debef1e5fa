/*
 * Picks the "LabelMC" symbol and leaves language switching to Langnage.
 */
#include "LabelMC.h"

LabelMC::LabelMC(QGraphicsItem* parent) : Langnage(QStringLiteral("LabelMC"), parent) {}

LabelMC::~LabelMC() = default;
