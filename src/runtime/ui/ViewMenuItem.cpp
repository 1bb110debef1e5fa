#include "ViewMenuItem.h"

namespace rt {

ViewMenuItem::ViewMenuItem(const QString& label, QGraphicsItem* parent) : Button(label, parent) {}

ViewMenuItem::~ViewMenuItem() = default;

} // namespace rt
