#pragma once
// The register face, raised: green, 106 x 36, stretched whole (no scaling grid).

#include "assets/FaceArt.h"
#include "view/skins/ScaledSymbol.h"

namespace assets::btn3 {

class Up : public ScaledSymbol
{
public:
    explicit Up(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(FACE_ART, QStringLiteral("btn3_Up"), QRectF(), parent)
    {}
};

} // namespace assets::btn3
