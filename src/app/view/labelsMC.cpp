/*
 * Hands the name "labelsMC" to the language clip base class.
 */
#include "labelsMC.h"

labelsMC::labelsMC(QGraphicsItem* parent) : Langnage(QStringLiteral("labelsMC"), parent) {}

labelsMC::~labelsMC() = default;
