/*
 * Constructs Langnage under the name txtresult and adds nothing more.
 */
#include "txtresult.h"

txtresult::txtresult(QGraphicsItem* parent) : Langnage(QStringLiteral("txtresult"), parent) {}

txtresult::~txtresult() = default;
