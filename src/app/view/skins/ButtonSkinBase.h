#pragma once
// The base of the client's button skins (push buttons, radio buttons, menu
// items): lays the label and the icon out with the one placement rule of
// ButtonSkinLayout, inside the skin's paddings with its gap, never measuring
// below its default size. Paddings, gap and default size are theme rules for
// the skin's class per DPI class; "artScale" (1, 1.5, 2 for DPI 160, 240, 320)
// is how much larger than drawn the skin's art is shown. The label is never
// shortened: a label wider than the room left beside the icon wraps onto
// further lines between words, and the skin grows to hold them; a word wider
// than the room shrinks the label until it fits. Skins that name one label size
// group ("labelSizeGroup") on one pop-up or screen read as one set: each draws
// its label at the smallest size any of them needs. The smallest size it measures
// is a square as high as its content, also for a wide button. A disabled skin
// is shown at half opacity.
//
// The icon: the "icon" style of the button (while useIconStyle) or what a
// subclass passes to setIcon. A class (an IconClass) is made and owned by the
// skin; an item is shown as it is and handed back when another icon replaces
// it; a picture (QPixmap, QImage or the path of an image) is shown in a holder
// group that the layout scales to the icon's box, one holder serving pictures
// in a row. Without one, the runtime's icon shows (the skin's own or the
// button's item).

#include "ButtonSkinLayout.h"

#include "runtime/ui/ButtonSkin.h"

#include <QVariant>

namespace rt {
class Group;
}

class ButtonSkinBase : public rt::ButtonSkin
{
    Q_OBJECT
public:
    // Style key: the art's scale for the DPI class.
    static inline const QString ART_SCALE = QStringLiteral("artScale");
    // Style key: the icon, a value setIcon takes.
    static inline const QString ICON = QStringLiteral("icon");
    // Style key: the name of the label size group the skin is in (empty: none).
    static inline const QString LABEL_SIZE_GROUP = QStringLiteral("labelSizeGroup");
    // An icon given as a class: a function that makes one.
    using IconClass = QGraphicsItem* (*)();

    explicit ButtonSkinBase(QGraphicsItem* parent = nullptr);
    ~ButtonSkinBase() override;

    // Label and icon as one block in the middle (true), or from the leading edge.
    bool useCenterAlignment = true;
    // The "icon" style drives the icon; a subclass that sets its own turns it off.
    bool useIconStyle = true;

    // What the layout places as the icon: the holder, else the icon made or given, else the
    // runtime's icon.
    QGraphicsItem* getIconDisplay() const;
    rt::Group* iconHolder() const { return m_iconHolder; }

    qreal artScale() const;
    // What the layout rule is given now.
    ButtonSkinLayout::Metrics layoutMetrics() const;
    // The content of a skin w wide (NaN: the label on one line).
    ButtonSkinLayout::Content layoutContent(qreal w = NaN) const;
    // The width of the widest part of the label that cannot be broken (a word).
    qreal widestWord() const;

protected:
    // Shows icon (an IconClass, a QGraphicsItem*, a picture; anything empty shows none). The
    // value already shown changes nothing.
    void setIcon(const QVariant& icon);
    void createChildren() override;
    void commitProperties() override;
    void styleChanged(const QString& key) override;
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void layoutContents(qreal w, qreal h) override;

private:
    void dropIcon();
    // Label and icon at their own sizes, the label on one line.
    ButtonSkinLayout::Content naturalContent() const;
    // The width the label has on one line beside the icon in a skin w wide.
    qreal labelRoom(qreal w, const ButtonSkinLayout::Content& natural) const;
    // How much the label alone must shrink for its widest word to fit room (1: not at all).
    qreal ownLabelScale(qreal room, const ButtonSkinLayout::Content& natural) const;
    // The other skins of this one's label size group on its pop-up or screen.
    QList<ButtonSkinBase*> labelSizePeers() const;

    QVariant m_icon;                         // the value last given to setIcon
    QGraphicsItem* m_iconInstance = nullptr; // a child: made here, given as an item, or in the holder
    bool m_iconGiven = false;                // m_iconInstance is an item given by the caller
    rt::Group* m_iconHolder = nullptr;       // a child
    bool m_iconChanged = true;               // the first commit takes the style as it stands
    qreal m_ownLabelScale = 1;               // ownLabelScale at the last layout, for the group
};

Q_DECLARE_METATYPE(ButtonSkinBase::IconClass)
