#pragma once
// A component that hosts one check-box symbol and fits it to its width, keeping
// the art's proportions; its height follows the scaled art.

#include "runtime/ui/UIComponent.h"

class CheckBox;

class CheckBoxUI : public rt::UIComponent
{
    Q_OBJECT
public:
    explicit CheckBoxUI(QGraphicsItem* parent = nullptr);
    ~CheckBoxUI() override;

    CheckBox* cbox;

protected:
    void measure() override;
    void updateDisplayList(qreal unscaledWidth, qreal unscaledHeight) override;
};
