#pragma once
// The face-bitmap button skin: a raised face shown in the "up" state and a
// pressed face in every other state, both stretched (through their scaling
// grids) to the whole button behind the label. A concrete skin names its two
// faces; the theme's density rules give paddings 10/15/20, gap 5/7/10 and a
// default size of 32x43/48x65/64x86 at DPI 160/240/320.

#include "ButtonSkinBase.h"

#include <functional>

class ScaledSymbol;

class ButtonSkin : public ButtonSkinBase
{
    Q_OBJECT
public:
    using FaceClass = std::function<ScaledSymbol*()>;

    explicit ButtonSkin(QGraphicsItem* parent = nullptr);
    ~ButtonSkin() override;

    // Set by the concrete skin's constructor.
    FaceClass upBorderSkin;
    FaceClass downBorderSkin;
    // The two faces, made with the skin's children.
    ScaledSymbol* up_bg = nullptr;
    ScaledSymbol* down_bg = nullptr;

protected:
    void createChildren() override;
    void commitCurrentState() override;
    void layoutContents(qreal w, qreal h) override;
    // The faces are the background; nothing is painted beneath them.
    void drawBackground(QPainter* painter, qreal w, qreal h) override;

private:
    ScaledSymbol* makeFace(const FaceClass& face);
};
