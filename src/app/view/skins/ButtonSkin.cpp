/*
 * Makes two optional face symbols, switches them by state and stretches them to the button, so a
 * subclass must set both factories before createChildren runs.
 */
#include "ButtonSkin.h"

#include "ScaledSymbol.h"

ButtonSkin::ButtonSkin(QGraphicsItem* parent) : ButtonSkinBase(parent) {}

ButtonSkin::~ButtonSkin() = default;

ScaledSymbol* ButtonSkin::makeFace(const FaceClass& face)
{
    // An unset factory gives a null face, which the code below skips.
    ScaledSymbol* made = face ? face() : nullptr;
    if (made)
        made->setParentItem(this);
    return made;
}

void ButtonSkin::createChildren()
{
    // The faces first, so the label lies above them.
    up_bg = makeFace(upBorderSkin);
    down_bg = makeFace(downBorderSkin);
    ButtonSkinBase::createChildren();
    // Applies the state to the faces just made, which have not been switched yet.
    commitCurrentState();
}

void ButtonSkin::commitCurrentState()
{
    const bool up = currentState() == QLatin1String("up");
    if (up_bg)
        up_bg->setVisible(up);
    if (down_bg)
        down_bg->setVisible(!up);
}

void ButtonSkin::layoutContents(qreal w, qreal h)
{
    ButtonSkinBase::layoutContents(w, h);
    for (ScaledSymbol* face : {up_bg, down_bg}) {
        if (!face)
            continue;
        face->setGridScale(artScale());
        face->setSize(QSizeF(w, h));
    }
}

void ButtonSkin::drawBackground(QPainter*, qreal, qreal) {}
