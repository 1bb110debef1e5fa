#pragma once
// The base of the client's button skins (push buttons, radio buttons, menu
// items): lays the label and the icon out with the one placement rule of
// ButtonSkinLayout, inside the skin's paddings with its gap, never measuring
// below its default size. Paddings, gap and default size are theme rules for
// the skin's class per DPI class; "artScale" (1, 1.5, 2 for DPI 160, 240, 320)
// is how much larger than drawn the skin's art is shown. The label is never
// shortened: a label wider than the room left beside the icon wraps onto
// further lines between words, and the skin grows to hold them; a word wider
// than the room shrinks the label until it fits. A disabled skin is shown at
// half opacity.

#include "ButtonSkinLayout.h"

#include "runtime/ui/ButtonSkin.h"

class ButtonSkinBase : public rt::ButtonSkin
{
    Q_OBJECT
public:
    // Style key: the art's scale for the DPI class.
    static inline const QString ART_SCALE = QStringLiteral("artScale");

    explicit ButtonSkinBase(QGraphicsItem* parent = nullptr);
    ~ButtonSkinBase() override;

    // Label and icon as one block in the middle (true), or from the leading edge.
    bool useCenterAlignment = true;

    qreal artScale() const;
    // What the layout rule is given now.
    ButtonSkinLayout::Metrics layoutMetrics() const;
    // The content of a skin w wide (NaN: the label on one line).
    ButtonSkinLayout::Content layoutContent(qreal w = NaN) const;
    // The width of the widest part of the label that cannot be broken (a word).
    qreal widestWord() const;

protected:
    void createChildren() override;
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void layoutContents(qreal w, qreal h) override;
};
