#pragma once
// A picture as a display item, and snapshots of items: snapshot() draws an item
// and its children (their own painting, in stacking order; no effects) into a
// transparent pixmap of the item's size, as a bitmap copy of a button that can
// slide while the button itself is rebuilt.

#include "Sprite.h"

#include <QPixmap>

namespace rt {

class Bitmap : public Sprite
{
    Q_OBJECT
public:
    explicit Bitmap(const QPixmap& pixmap = {}, QGraphicsItem* parent = nullptr);
    ~Bitmap() override;

    const QPixmap& pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap& pixmap);

    // The item and its children, from its own bounds' top-left corner, at scale.
    static QPixmap snapshot(const QGraphicsItem& item, qreal scale = 1);

protected:
    QRectF ownBounds() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap m_pixmap;
};

} // namespace rt
