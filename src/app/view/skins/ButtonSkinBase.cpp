/*
 * Gives button skins their icon handling, label measuring and layout, leaving the placement
 * arithmetic to ButtonSkinLayout. A changed icon style only sets a flag; commitProperties later
 * reads the style and passes it to setIcon, which swaps the shown item and asks for a new size and
 * layout. Measuring and layout both go through layoutContent, so they wrap and shrink the label
 * alike. Skins of one label size group read each other's m_ownLabelScale, which layoutContents
 * updates, invalidating the peers when it changes.
 */
#include "ButtonSkinBase.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Group.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/StyleKeys.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <memory>

namespace {

enum class IconKind { None, Class, Item, Picture };

// Sorts a setIcon value by its exact stored type; values of other types count as None. An item
// must therefore be stored as QGraphicsItem*, because a QVariant holding a pointer to a derived
// class has a different meta type.
IconKind kindOf(const QVariant& v)
{
    const QMetaType type = v.metaType();
    if (type == QMetaType::fromType<ButtonSkinBase::IconClass>())
        return v.value<ButtonSkinBase::IconClass>() ? IconKind::Class : IconKind::None;
    if (type == QMetaType::fromType<QGraphicsItem*>())
        return v.value<QGraphicsItem*>() ? IconKind::Item : IconKind::None;
    if (type == QMetaType::fromType<QPixmap>())
        return v.value<QPixmap>().isNull() ? IconKind::None : IconKind::Picture;
    if (type == QMetaType::fromType<QImage>())
        return v.value<QImage>().isNull() ? IconKind::None : IconKind::Picture;
    if (type == QMetaType::fromType<QString>())
        return v.toString().isEmpty() ? IconKind::None : IconKind::Picture;
    return IconKind::None;
}

// Expects a value that kindOf sorted as Picture, so whatever is neither QPixmap nor QImage is
// taken as a path. A path that cannot be loaded gives a null pixmap.
QPixmap pictureOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<QPixmap>())
        return v.value<QPixmap>();
    if (v.metaType() == QMetaType::fromType<QImage>())
        return QPixmap::fromImage(v.value<QImage>());
    return QPixmap(v.toString());
}

bool sameIcon(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType())
        return false;
    // QPixmap has no equality operator, so the cache key stands in for it; copies of one pixmap
    // share the key.
    if (a.metaType() == QMetaType::fromType<QPixmap>())
        return a.value<QPixmap>().cacheKey() == b.value<QPixmap>().cacheKey();
    return a == b;
}

// Takes item off the skin, and off the stage, without destroying it.
void detach(QGraphicsItem* item)
{
    // An item that loses its parent stays in the scene as a top-level item, so it has to be
    // removed from the scene as well.
    item->setParentItem(nullptr);
    if (item->scene())
        item->scene()->removeItem(item);
}

} // namespace

ButtonSkinBase::ButtonSkinBase(QGraphicsItem* parent) : rt::ButtonSkin(parent) {}

// Icons made here and the holder need no code: they are child items, which QGraphicsItem deletes
// with their parent.
ButtonSkinBase::~ButtonSkinBase()
{
    // A given item is its giver's: it outlives the skin.
    if (m_iconGiven && m_iconInstance)
        detach(m_iconInstance);
}

QGraphicsItem* ButtonSkinBase::getIconDisplay() const
{
    // The holder comes first because a picture's m_iconInstance sits inside it, and it is the
    // holder that the layout scales.
    if (m_iconHolder)
        return m_iconHolder;
    if (m_iconInstance)
        return m_iconInstance;
    return iconDisplay();
}

// Leaves no icon instance but keeps the holder, so that setIcon can use it again for the next
// picture.
void ButtonSkinBase::dropIcon()
{
    if (m_iconHolder) {
        m_iconHolder->removeAllElements();
    } else if (m_iconInstance) {
        detach(m_iconInstance);
        // Made here, it goes; given, it is its giver's again.
        const std::unique_ptr<QGraphicsItem> made(m_iconGiven ? nullptr : m_iconInstance);
    }
    m_iconInstance = nullptr;
    m_iconGiven = false;
}

void ButtonSkinBase::setIcon(const QVariant& icon)
{
    if (sameIcon(icon, m_icon))
        return;
    m_icon = icon;
    // Must run before the holder changes below, since dropIcon tells a picture from a direct child
    // by m_iconHolder.
    dropIcon();
    const IconKind kind = kindOf(icon);
    if (kind == IconKind::Picture && !m_iconHolder) {
        m_iconHolder = new rt::Group(this);
        m_iconHolder->setObjectName(QStringLiteral("iconHolder"));
        m_iconHolder->setAcceptedMouseButtons(Qt::NoButton);
    } else if (kind != IconKind::Picture && m_iconHolder) {
        // The member is cleared first, so getIconDisplay no longer returns the old holder, which
        // lives on until the event loop deletes it.
        rt::Group* holder = std::exchange(m_iconHolder, nullptr);
        detach(holder);
        holder->deleteLater();
    }
    switch (kind) {
    case IconKind::Picture:
        m_iconInstance = new rt::Bitmap(pictureOf(icon));
        m_iconHolder->addElementAt(m_iconInstance, 0);
        break;
    case IconKind::Class:
        // m_iconGiven is still false from dropIcon, which marks the new item as the skin's own to
        // delete.
        m_iconInstance = icon.value<IconClass>()();
        break;
    case IconKind::Item:
        m_iconInstance = icon.value<QGraphicsItem*>();
        m_iconGiven = true;
        break;
    case IconKind::None:
        break;
    }
    if (m_iconInstance) {
        // A picture already has its place in the holder; making the skin its parent would pull it
        // out.
        if (kind != IconKind::Picture)
            m_iconInstance->setParentItem(this);
        m_iconInstance->setAcceptedMouseButtons(Qt::NoButton); // the button takes the touches
    }
    invalidateSize();
    invalidateDisplayList();
}

void ButtonSkinBase::commitProperties()
{
    rt::ButtonSkin::commitProperties();
    if (useIconStyle && m_iconChanged) {
        // One flag gathers several style changes into a single read of the style.
        m_iconChanged = false;
        setIcon(getStyle(ICON));
    }
}

void ButtonSkinBase::styleChanged(const QString& key)
{
    rt::ButtonSkin::styleChanged(key);
    // An empty key and styleName count too, as either may bring another icon without naming the
    // icon style.
    if (useIconStyle && (key.isEmpty() || key == ICON || key == QLatin1String("styleName"))) {
        m_iconChanged = true;
        invalidateProperties();
    }
}

qreal ButtonSkinBase::artScale() const
{
    const QVariant scale = getStyle(ART_SCALE);
    return scale.isValid() ? scale.toReal() : 1;
}

ButtonSkinLayout::Metrics ButtonSkinBase::layoutMetrics() const
{
    const rt::ComputedStyle& s = computedStyle();
    ButtonSkinLayout::Metrics m;
    m.gap = s.gap;
    m.paddingLeft = s.padding.left();
    m.paddingRight = s.padding.right();
    m.paddingTop = s.padding.top();
    m.paddingBottom = s.padding.bottom();
    m.defaultWidth = s.value(rt::style::measuredDefaultWidth).toReal();
    m.defaultHeight = s.value(rt::style::measuredDefaultHeight).toReal();
    return m;
}

ButtonSkinLayout::Content ButtonSkinBase::naturalContent() const
{
    ButtonSkinLayout::Content c;
    c.placement = computedStyle().iconPlacement;
    c.centre = useCenterAlignment;
    c.hasLabel = hostComponent() && !hostComponent()->label().isEmpty();
    if (QGraphicsItem* icon = getIconDisplay()) {
        c.hasIcon = true;
        c.iconSize = rt::LayoutElement::preferredSize(icon);
    }
    if (labelDisplay())
        c.labelSize = labelDisplay()->textSizeForWidth(-1);
    return c;
}

// An icon beside the label takes width, one above or below takes none. For example, a width of 200
// with paddings of 10, an icon 30 wide and a gap of 5 leaves 200 - 20 - 35 = 145. The result can
// be zero or negative, so callers test for that.
qreal ButtonSkinBase::labelRoom(qreal w, const ButtonSkinLayout::Content& natural) const
{
    const ButtonSkinLayout::Metrics m = layoutMetrics();
    qreal room = w - m.paddingLeft - m.paddingRight;
    if (ButtonSkinLayout::isHorizontal(natural.placement) && natural.hasIcon)
        room -= natural.iconSize.width() + (natural.hasLabel ? m.gap : 0);
    return room;
}

qreal ButtonSkinBase::ownLabelScale(qreal room, const ButtonSkinLayout::Content& natural) const
{
    // Half a pixel of slack: a label measured to fit exactly stays on one line.
    if (room <= 0 || natural.labelSize.width() <= room + 0.5)
        return 1;
    // Wrapping handles a long label, so only a single word that is too wide shrinks it. The added
    // 1 keeps the scaled word just inside the room: a word of 124 in a room of 100 gives 100 / 125
    // = 0.8, and the word is then 99.2 wide.
    const qreal word = widestWord();
    return word > room ? room / (word + 1) : 1;
}

ButtonSkinLayout::Content ButtonSkinBase::layoutContent(qreal w) const
{
    ButtonSkinLayout::Content c = naturalContent();
    if (!labelDisplay() || std::isnan(w))
        return c;
    // The room the label has on one line; a longer label wraps at it.
    const qreal room = labelRoom(w, c);
    if (room <= 0)
        return c;
    // The own scale is worked out for this width, while the peers give the one from their last
    // layout. The smallest wins: 1 here and 0.8 at a peer give 0.8.
    c.labelScale = ownLabelScale(room, c);
    for (const ButtonSkinBase* peer : labelSizePeers())
        c.labelScale = std::min(c.labelScale, peer->m_ownLabelScale);
    if (c.labelScale < 1 || c.labelSize.width() > room + 0.5)
        c.labelSize = labelDisplay()->textSizeForWidth(room / c.labelScale) * c.labelScale;
    return c;
}

// Builds the list anew on each call, so no pointer to a destroyed skin is kept. The price is a
// walk through the whole item tree under the root whenever a group is named.
QList<ButtonSkinBase*> ButtonSkinBase::labelSizePeers() const
{
    QList<ButtonSkinBase*> peers;
    const QString group = getStyle(LABEL_SIZE_GROUP).toString();
    if (group.isEmpty())
        return peers;
    // The outermost component above the skin: the pop-up or the screen it is on.
    QGraphicsItem* root = nullptr;
    for (QGraphicsItem* p = parentItem(); p; p = p->parentItem())
        if (qgraphicsitem_cast<rt::UIComponent*>(p))
            root = p;
    QList<QGraphicsItem*> todo;
    if (root)
        todo << root;
    while (!todo.isEmpty()) {
        const QList<QGraphicsItem*> children = todo.takeLast()->childItems();
        for (QGraphicsItem* child : children) {
            // Plain items give null in the inner cast, which qobject_cast accepts; they are no
            // peers, but their children are still searched.
            auto* skin = qobject_cast<ButtonSkinBase*>(qgraphicsitem_cast<rt::UIComponent*>(child));
            if (skin && skin != this && skin->getStyle(LABEL_SIZE_GROUP).toString() == group)
                peers << skin;
            todo << child;
        }
    }
    return peers;
}

qreal ButtonSkinBase::widestWord() const
{
    const rt::TextField* label = labelDisplay();
    return label ? rt::TextField::widestWord(label->text(), label->font()) : 0;
}

void ButtonSkinBase::createChildren()
{
    // The base makes the label, so wrapping can only be set afterwards.
    rt::ButtonSkin::createChildren();
    if (labelDisplay())
        labelDisplay()->setWordWrap(true);
}

// The text style goes on the label first, because its font decides the sizes read next. No width
// is known here, so the label counts as one line; measureHeightForWidth gives the height once it
// wraps.
void ButtonSkinBase::measure()
{
    if (labelDisplay())
        computedStyle().applyText(*labelDisplay());
    const ButtonSkinLayout::Measured m = ButtonSkinLayout::measure(layoutMetrics(), layoutContent());
    setMeasuredSize(m.width, m.height);
    setMeasuredMinSize(m.minWidth, m.minHeight);
}

qreal ButtonSkinBase::measureHeightForWidth(qreal w) const
{
    return ButtonSkinLayout::measure(layoutMetrics(), layoutContent(w)).height;
}

void ButtonSkinBase::layoutContents(qreal w, qreal h)
{
    rt::TextField* label = labelDisplay();
    if (!label)
        return;
    // What this label needs at its new width sets the size of its whole group.
    const ButtonSkinLayout::Content natural = naturalContent();
    const qreal own = ownLabelScale(labelRoom(w, natural), natural);
    // The new scale is stored before the peers are invalidated, so they read it in their next
    // layout. The comparison also ends the exchange: once the scales stand still, no skin wakes
    // the others again.
    if (own != m_ownLabelScale) {
        m_ownLabelScale = own;
        for (ButtonSkinBase* peer : labelSizePeers()) {
            peer->invalidateSize();
            peer->invalidateDisplayList();
        }
    }
    const ButtonSkinLayout::Content content = layoutContent(w);
    const ButtonSkinLayout::Placed p = ButtonSkinLayout::layout(layoutMetrics(), content, w, h);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The label keeps its font size and is scaled as an item, so its box is divided by the scale.
    // A placed size of 96 x 40 at 0.8 needs a box of 120 x 50.
    label->setScale(content.labelScale);
    label->setBox(p.label.size() / content.labelScale);
    placeItem(label, p.label.topLeft());
    if (QGraphicsItem* icon = getIconDisplay()) {
        if (icon == m_iconHolder) {
            // The holder keeps the picture's size and is scaled to the icon's box.
            const QSizeF natural = rt::LayoutElement::preferredSize(m_iconHolder);
            m_iconHolder->setActualSize(natural.width(), natural.height());
            // Width and height scale separately: a 40 x 20 picture in a 20 x 20 box gets factors
            // 0.5 and 1. A side of zero keeps factor 1 to avoid dividing by zero.
            m_iconHolder->setTransform(
                QTransform::fromScale(natural.width() > 0 ? p.icon.width() / natural.width() : 1,
                                      natural.height() > 0 ? p.icon.height() / natural.height() : 1));
        } else {
            rt::LayoutElement::setSize(icon, p.icon.width(), p.icon.height());
        }
        placeItem(icon, p.icon.topLeft());
    }
}
