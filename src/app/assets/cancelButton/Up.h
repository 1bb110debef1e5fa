#pragma once
// The cancel face, raised: grey, 130 x 48, the light rim showing along its top edge.

#include "assets/FaceArt.h"
#include "view/skins/ScaledSymbol.h"

namespace assets::cancelButton {

class Up : public ScaledSymbol
{
public:
    explicit Up(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(FACE_ART, QStringLiteral("cancelButton_Up"), QRectF(14, 12, 103, 24), parent)
    {}
};

} // namespace assets::cancelButton
