#pragma once
// The OK face, raised: blue, 130 x 48, the light rim showing along its top edge.

#include "assets/FaceArt.h"
#include "view/skins/ScaledSymbol.h"

namespace assets::okButton {

class Up : public ScaledSymbol
{
public:
    explicit Up(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(FACE_ART, QStringLiteral("okButton_Up"), QRectF(14, 13.5, 103, 27), parent)
    {}
};

} // namespace assets::okButton
