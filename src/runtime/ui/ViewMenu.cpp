/*
 * Shows a list of items in a skin and opens or closes it by switching the skin's state. The open
 * flag picks the state name; opening makes the menu visible before the skin moves, while closing
 * hides it only once the skin reports its state change complete. Items are held as guarded
 * pointers and placed in the skin for display, so they are detached before the list changes or the
 * menu goes.
 */
#include "ViewMenu.h"

#include "ViewMenuItem.h"
#include "ViewMenuSkin.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/system/NativeApplication.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace rt {

ViewMenu::ViewMenu(QGraphicsItem* parent) : UIComponent(parent)
{
    setObjectName(QStringLiteral("viewMenu"));
    setPercentWidth(100);
    setPercentHeight(100);
    setVisible(false);
    listenToDeviceKeys(Stage::Layer::Menu);
}

ViewMenu::~ViewMenu()
{
    detachItems(); // the items belong to their view, not to the skin
}

void ViewMenu::createChildren()
{
    makeSkin();
}

void ViewMenu::makeSkin()
{
    m_skin = createSkin<ViewMenuSkin>();
    m_skin->setHostComponent(this);
    m_skin->setParentItem(this);
    // A menu opened again while it was closing has m_open true here and stays visible.
    m_skin->addEventListener(ViewMenuSkin::STATE_CHANGE_COMPLETE, this, [this](Event&) {
        if (!m_open)
            setVisible(false);
    });
    showItems();
}

QList<ViewMenuItem*> ViewMenu::items() const
{
    QList<ViewMenuItem*> out;
    for (const auto& item : m_items)
        if (item)
            out << item;
    return out;
}

void ViewMenu::detachItems()
{
    for (ViewMenuItem* item : items()) {
        item->removeEventListeners(this);
        if (m_skin)
            m_skin->removeElement(item);
        else
            item->setParentItem(nullptr);
    }
}

void ViewMenu::setItems(const QList<ViewMenuItem*>& items)
{
    // Runs before the clear, since detachItems finds the old items through m_items.
    detachItems();
    m_items.clear();
    for (ViewMenuItem* item : items)
        m_items << item;
    showItems();
}

void ViewMenu::showItems()
{
    if (!m_skin)
        return;
    for (ViewMenuItem* item : items()) {
        m_skin->addElement(item);
        // Registered after the view's own listeners, so they run first; then the menu closes.
        item->removeEventListeners(this);
        item->addEventListener(
            CLICK, this, [this](Event&) { setViewMenuOpen(false); }, -1);
    }
    invalidateDisplayList();
}

QString ViewMenu::currentSkinState() const
{
    // An open, enabled menu on an 800 by 480 stage gives "normalAndLandscape"; a square stage gets
    // no suffix.
    QString state = !m_open       ? QStringLiteral("closed")
                    : isEnabled() ? QStringLiteral("normal")
                                  : QStringLiteral("disabled");
    if (Stage* s = stage(); s && s->stageWidth() > s->stageHeight())
        state += QStringLiteral("AndLandscape");
    return state;
}

void ViewMenu::setViewMenuOpen(bool open)
{
    if (open == m_open)
        return;
    // Set before the pass and the event below: updateDisplayList reads it for the skin's state,
    // and a listener asking for the same state returns at once.
    m_open = open;
    if (open) {
        setVisible(true);
        validateNow(); // the skin is made and measured before it moves
    }
    // Without a skin no state change will finish, so closing hides the menu directly.
    if (m_skin)
        m_skin->setCurrentState(currentSkinState());
    else if (!open)
        setVisible(false);
    guardCall("view menu", [&] { dispatchEvent(OPEN_CHANGE, open); });
}

void ViewMenu::enabledChanged()
{
    if (m_skin)
        m_skin->setCurrentState(currentSkinState());
}

void ViewMenu::measure()
{
    setMeasuredSize(0, 0);
}

void ViewMenu::updateDisplayList(qreal w, qreal h)
{
    if (!m_skin)
        return;
    m_skin->setActualSize(w, m_skin->preferredHeightForWidth(w));
    m_skin->placeIn(h);
    m_skin->setCurrentState(currentSkinState()); // opened by this pass, or turned
}

void ViewMenu::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    UIComponent::mouseReleaseEvent(event);
    setViewMenuOpen(false); // a tap outside the panel
}

bool ViewMenu::deviceKeyDown(quint32 keyCode)
{
    // A closed menu reports the key as not handled.
    if (!m_open)
        return false;
    if (keyCode == NativeApplication::BACK || keyCode == NativeApplication::MENU) {
        setViewMenuOpen(false);
        return true;
    }
    return false;
}

} // namespace rt
