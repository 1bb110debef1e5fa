/*
 * Picks the "HelpMC" symbol; Langnage handles registration and the language frame.
 */
#include "HelpMC.h"

HelpMC::HelpMC(QGraphicsItem* parent) : Langnage(QStringLiteral("HelpMC"), parent) {}

HelpMC::~HelpMC() = default;
