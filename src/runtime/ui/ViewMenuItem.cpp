#include "ViewMenuItem.h"

namespace rt {

ViewMenuItem::ViewMenuItem(const QString& label, QGraphicsItem* parent) : Button(label, parent) {}

ViewMenuItem::~ViewMenuItem() = default;

QStringList ViewMenuItem::typeChain() const
{
    return QStringList{QStringLiteral("ViewMenuItem")} + Button::typeChain();
}

} // namespace rt
