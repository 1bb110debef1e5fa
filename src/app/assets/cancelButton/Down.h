#pragma once
// The cancel face, pressed: grey, 130 x 48, the gloss turned over and the rim along its bottom edge.

#include "assets/FaceArt.h"
#include "view/skins/ScaledSymbol.h"

namespace assets::cancelButton {

class Down : public ScaledSymbol
{
public:
    explicit Down(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(FACE_ART, QStringLiteral("cancelButton_Down"), QRectF(32.5, 12, 65, 24), parent)
    {}
};

} // namespace assets::cancelButton
