#include "bankplaymark.h"

bankplaymark::bankplaymark(QGraphicsItem* parent) : Langnage(QStringLiteral("bankplaymark"), parent) {}

bankplaymark::~bankplaymark() = default;
