#pragma once
// One item of the options menu: a Button with its own selector for the theme.

#include "Button.h"

namespace rt {

class ViewMenuItem : public Button
{
    Q_OBJECT
public:
    explicit ViewMenuItem(const QString& label = {}, QGraphicsItem* parent = nullptr);
    ~ViewMenuItem() override;
};

} // namespace rt
