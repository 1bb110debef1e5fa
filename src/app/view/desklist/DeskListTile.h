#pragma once
// One table of the table list: a component that hosts the tile art and measures
// by it. setWidth resizes the art to a width and keeps its proportions, the
// height rounded up to a whole pixel.

#include "runtime/ui/UIComponent.h"

class DeskListTileMC;

class DeskListTile : public rt::UIComponent
{
    Q_OBJECT
public:
    explicit DeskListTile(QGraphicsItem* parent = nullptr);
    ~DeskListTile() override;

    void setLabelIndex(double n);
    void setGameName(const QString& name);
    // Resizes the art to width w, keeping its proportions.
    void setWidth(qreal w);
    QString label() const;

    // The width of each tile on a stage that wide: two columns with the margins.
    static qreal widthFor(double stageWidth);
    // The height of a tile w wide, for art of that width-to-height ratio.
    static qreal heightFor(qreal w, qreal ratio);

    DeskListTileMC* mc;
};
