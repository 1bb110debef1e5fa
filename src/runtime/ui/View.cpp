/*
 * Fills its parent through percent sizes, keeps its menu items as guarded pointers that skip
 * destroyed ones, and turns each device key into an event whose prevented default becomes the
 * return value.
 */
#include "View.h"

#include "ViewMenuItem.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/system/NativeApplication.h"

namespace rt {

View::View(QGraphicsItem* parent) : Group(parent)
{
    setPercentWidth(100);
    setPercentHeight(100);
}

View::~View() = default;

void View::setViewMenuItems(const QList<ViewMenuItem*>& items)
{
    // Runs while m_menuItems still holds the old list: an item in both lists is kept, and an empty
    // new list drops every old one.
    for (ViewMenuItem* old : viewMenuItems())
        if (!items.contains(old))
            old->deleteLater(); // the menu may be showing it, or it may be the item being tapped
    m_menuItems.clear();
    for (ViewMenuItem* item : items) {
        item->setParent(this);
        m_menuItems << item;
    }
}

QList<ViewMenuItem*> View::viewMenuItems() const
{
    QList<ViewMenuItem*> out;
    for (const auto& item : m_menuItems)
        if (item)
            out << item;
    return out;
}

bool View::backKeyPressed()
{
    KeyboardEvent e(BACK_KEY_PRESSED, NativeApplication::BACK);
    guardCall("back key", [&] { dispatchEvent(e); });
    return e.isDefaultPrevented();
}

bool View::menuKeyPressed()
{
    KeyboardEvent e(MENU_KEY_PRESSED, NativeApplication::MENU);
    guardCall("menu key", [&] { dispatchEvent(e); });
    return e.isDefaultPrevented();
}

} // namespace rt
