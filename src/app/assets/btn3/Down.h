#pragma once
// The register face, pressed: green, 106 x 36, stretched whole (no scaling grid).

#include "assets/FaceArt.h"
#include "view/skins/ScaledSymbol.h"

namespace assets::btn3 {

class Down : public ScaledSymbol
{
public:
    explicit Down(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(FACE_ART, QStringLiteral("btn3_Down"), QRectF(), parent)
    {}
};

} // namespace assets::btn3
