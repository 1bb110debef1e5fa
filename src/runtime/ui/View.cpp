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

QStringList View::typeChain() const
{
    return QStringList{QStringLiteral("View")} + Group::typeChain();
}

void View::setViewMenuItems(const QList<ViewMenuItem*>& items)
{
    std::vector<std::unique_ptr<ViewMenuItem>> kept;
    for (auto& owned : m_ownedItems)
        if (items.contains(owned.get()))
            kept.push_back(std::move(owned));
    m_ownedItems = std::move(kept);
    for (ViewMenuItem* item : items)
        if (!m_menuItems.contains(item))
            m_ownedItems.emplace_back(item);
    m_menuItems = items;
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
