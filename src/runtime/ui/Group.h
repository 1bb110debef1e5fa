#pragma once
// A container that lays out its elements. The base Group places elements where
// they are (x, y as set) and gives percent-sized components that percent of its
// inner box; VGroup, HGroup and TileGroup override the layout. Elements may be
// components (sized by the layout) or plain items (Sprites, clips, text: placed
// only, at their own size).
//
// Styles drawn as the background when set: "backgroundColor", "backgroundAlpha"
// (default 1), "borderColor", "borderWeight" (default 0: none), "cornerRadius".
// With clipAndEnableScrolling the elements are clipped to the group's box.
// An element that is destroyed or given another parent leaves the group.

#include "UIComponent.h"

#include <memory>

namespace rt {

class Group : public UIComponent
{
    Q_OBJECT
public:
    enum class HAlign { Left, Center, Right, Justify };
    enum class VAlign { Top, Middle, Bottom, Justify };

    explicit Group(QGraphicsItem* parent = nullptr);
    ~Group() override;
    QStringList typeChain() const override;

    // Takes item as a child; a QGraphicsObject without another owner is owned by the group.
    void addElement(QGraphicsItem* item);
    void addElementAt(QGraphicsItem* item, int index);
    // Removes item from the group; the caller owns it afterwards.
    void removeElement(QGraphicsItem* item);
    void removeAllElements();
    int numElements() const { return int(m_elements.size()); }
    QGraphicsItem* getElementAt(int index) const;
    const QList<QGraphicsItem*>& elements() const { return m_elements; }

    qreal gap() const { return m_gap; }
    void setGap(qreal px);
    void setPadding(qreal left, qreal top, qreal right, qreal bottom);
    void setPadding(qreal all) { setPadding(all, all, all, all); }
    qreal paddingLeft() const { return m_padL; }
    qreal paddingTop() const { return m_padT; }
    qreal paddingRight() const { return m_padR; }
    qreal paddingBottom() const { return m_padB; }
    HAlign horizontalAlign() const { return m_hAlign; }
    VAlign verticalAlign() const { return m_vAlign; }
    void setHorizontalAlign(HAlign a);
    void setVerticalAlign(VAlign a);
    void setClipAndEnableScrolling(bool on);

    // Size of an element as the layouts see it.
    static QSizeF elementPreferredSize(const QGraphicsItem* item);
    static bool elementInLayout(const QGraphicsItem* item);
    // Sizes a component element (plain items keep their size) and places it.
    static void setElementGeometry(QGraphicsItem* item, qreal x, qreal y, qreal w, qreal h);

protected:
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QList<QGraphicsItem*> layoutElements() const;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Drops item from the elements when it was one (destroyed, or given another parent).
    void forgetElement(const QGraphicsItem* item);

    QList<QGraphicsItem*> m_elements;
    // Context of the elements' destroyed connections; goes before m_elements does.
    std::unique_ptr<QObject> m_elementWatch = std::make_unique<QObject>();
    qreal m_gap = 6;
    qreal m_padL = 0;
    qreal m_padT = 0;
    qreal m_padR = 0;
    qreal m_padB = 0;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
};

} // namespace rt
