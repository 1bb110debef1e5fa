#pragma once
// A container that lays out its elements. The base Group places elements where
// they are (x, y as set) and gives percent-sized components that percent of its
// inner box; VGroup, HGroup and TileGroup override the layout. Elements may be
// components (sized by the layout) or plain items (Sprites, clips, text: placed
// only, at their own size).
//
// The elements are the group's child items, in stacking order: addElement makes
// an item a child, and an element that is destroyed or given another parent has
// left the group. The group owns its elements as their graphics parent.
//
// Styles: the frame, drawn when set: "backgroundColor", "backgroundAlpha",
// "borderColor", "borderWeight" (0: none), "cornerRadius"; the spacing:
// "paddingLeft/Right/Top/Bottom" and "gap" (setPadding and setGap set them as own
// values; theme rules may give them per DPI class).
// With clipAndEnableScrolling the elements are clipped to the group's box.

#include "UIComponent.h"

namespace rt {

class Group : public UIComponent
{
    Q_OBJECT
public:
    enum class HAlign { Left, Center, Right, Justify };
    enum class VAlign { Top, Middle, Bottom, Justify };

    explicit Group(QGraphicsItem* parent = nullptr);
    ~Group() override;

    // Makes item a child of the group, last or at index (an element already here moves there).
    void addElement(QGraphicsItem* item);
    void addElementAt(QGraphicsItem* item, int index);
    // Takes item out of the group and off the stage; the caller owns it afterwards.
    void removeElement(QGraphicsItem* item);
    // Takes every element out and destroys it.
    void removeAllElements();
    int numElements() const { return int(childItems().size()); }
    QGraphicsItem* getElementAt(int index) const;
    QList<QGraphicsItem*> elements() const { return childItems(); }

    qreal gap() const { return computedStyle().gap; }
    void setGap(qreal px);
    void setPadding(qreal left, qreal top, qreal right, qreal bottom);
    void setPadding(qreal all) { setPadding(all, all, all, all); }
    qreal paddingLeft() const { return computedStyle().padding.left(); }
    qreal paddingTop() const { return computedStyle().padding.top(); }
    qreal paddingRight() const { return computedStyle().padding.right(); }
    qreal paddingBottom() const { return computedStyle().padding.bottom(); }
    HAlign horizontalAlign() const { return m_hAlign; }
    VAlign verticalAlign() const { return m_vAlign; }
    void setHorizontalAlign(HAlign a);
    void setVerticalAlign(VAlign a);
    void setClipAndEnableScrolling(bool on);

protected:
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QList<QGraphicsItem*> layoutElements() const;

private:
    // The room the elements need; at width w (NaN: each at its preferred size).
    QSizeF contentSize(qreal w) const;

    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
};

} // namespace rt
