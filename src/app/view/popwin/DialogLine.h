#pragma once
// The separator line of the message box and the update dialog: a solid
// horizontal stroke across the component's width, in the colour and weight
// given (0x5B5B5B, 2 px by default), as tall as the stroke.

#include "runtime/ui/UIComponent.h"

#include <QColor>

class DialogLine : public rt::UIComponent
{
    Q_OBJECT
public:
    static constexpr QRgb kColor = 0x5B5B5B;
    static constexpr qreal kWeightPx = 2;

    explicit DialogLine(QGraphicsItem* parent = nullptr);
    ~DialogLine() override;

protected:
    void measure() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
