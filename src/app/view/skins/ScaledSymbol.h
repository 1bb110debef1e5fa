#pragma once
// A one-frame SVG symbol shown at any size through a scaling grid (nine-slice):
// the parts outside the grid keep their size along that axis and only the parts
// inside it stretch, so a button face keeps its rounded corners at any width. A
// symbol without a grid stretches whole. The kept edges are multiplied by
// gridScale (the DPI factor, 1 at DPI 160) so a face looks the same at every
// density; edges that do not fit the size shrink together. The picture for a
// size is drawn from the vector art once, at the device pixels it covers.
// Takes no touches. Main thread only.

#include <QGraphicsObject>
#include <QImage>

#include <array>

class ScaledSymbol : public QGraphicsObject
{
    Q_OBJECT
public:
    // The four edges of the three slices along one axis, from 0 to target.
    using Edges = std::array<qreal, 4>;

    // grid: the scaling grid in the symbol's own units; an empty rect means none.
    ScaledSymbol(const QString& file, const QString& symbol, const QRectF& grid,
                 QGraphicsItem* parent = nullptr);
    ~ScaledSymbol() override;

    const QString& symbol() const { return m_symbol; }
    QSizeF naturalSize() const { return m_natural; }
    const QRectF& scalingGrid() const { return m_grid; }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF& size);
    qreal gridScale() const { return m_gridScale; }
    void setGridScale(qreal k);

    // Where the slices of one axis go: the art's [0, from, to, natural] mapped onto
    // [0, target] with the outer parts kept at their length times k.
    static Edges sliceEdges(qreal natural, qreal from, qreal to, qreal target, qreal k);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QImage render(QSize devicePx, qreal deviceScaleX, qreal deviceScaleY) const;

    QString m_file;
    QString m_symbol;
    QRectF m_grid;
    QSizeF m_natural;
    QSizeF m_size;
    qreal m_gridScale = 1;
    QImage m_picture;
};
