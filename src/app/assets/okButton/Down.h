#pragma once
// The OK face, pressed: blue, 130 x 48, the gloss turned over and the rim along its bottom edge.

#include "assets/FaceArt.h"
#include "view/skins/ScaledSymbol.h"

namespace assets::okButton {

class Down : public ScaledSymbol
{
public:
    explicit Down(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(FACE_ART, QStringLiteral("okButton_Down"), QRectF(15, 12, 101, 24), parent)
    {}
};

} // namespace assets::okButton
