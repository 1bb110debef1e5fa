#include "ViewMenu.h"

#include "TileGroup.h"
#include "ViewMenuItem.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"
#include "runtime/system/NativeApplication.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace rt {

namespace {
constexpr qreal kPanelPaddingPx = 4;
constexpr qreal kItemGapPx = 2;
} // namespace

ViewMenu::ViewMenu(QGraphicsItem* parent) : UIComponent(parent)
{
    setObjectName(QStringLiteral("viewMenu"));
    setPercentWidth(100);
    setPercentHeight(100);
    setVisible(false);
    registerKeys(); // when made with a parent already on a stage
}

void ViewMenu::registerKeys()
{
    if (Stage* s = stage())
        s->setKeyHandler(Stage::Layer::Menu, this, [this](quint32 key) { return handleKey(key); });
}

ViewMenu::~ViewMenu()
{
    m_tween.reset();
    detachItems(); // the items belong to their view, not to the panel
}

QStringList ViewMenu::typeChain() const
{
    return QStringList{QStringLiteral("ViewMenu")} + UIComponent::typeChain();
}

void ViewMenu::createChildren()
{
    m_panel = new TileGroup(this);
    m_panel->setObjectName(QStringLiteral("chromeGroup"));
    m_panel->setPadding(kPanelPaddingPx);
    m_panel->setHorizontalGap(kItemGapPx);
    m_panel->setVerticalGap(kItemGapPx);
    m_panel->setHorizontalAlign(Group::HAlign::Justify);
    m_panel->setVerticalAlign(Group::VAlign::Justify);
    m_panel->setStyle(QStringLiteral("backgroundColor"), 0xE2E7F3);
    m_panel->setStyle(QStringLiteral("borderColor"), 0x96AAD3);
    m_panel->setStyle(QStringLiteral("borderWeight"), 2);
    m_panel->setStyle(QStringLiteral("cornerRadius"), 10);
    m_panel->setAcceptedMouseButtons(Qt::LeftButton); // a tap between items is not an outside tap
    setItems(items());
}

UIComponent* ViewMenu::panel() const
{
    return m_panel;
}

void ViewMenu::detachItems()
{
    for (const auto& item : std::as_const(m_items))
        if (item) {
            item->removeEventListeners(this);
            if (m_panel)
                m_panel->removeElement(item);
            else
                item->setParentItem(nullptr);
        }
}

QList<ViewMenuItem*> ViewMenu::items() const
{
    QList<ViewMenuItem*> out;
    for (const auto& item : m_items)
        if (item)
            out << item;
    return out;
}

void ViewMenu::setItems(const QList<ViewMenuItem*>& items)
{
    if (!m_panel) {
        m_items.clear();
        for (ViewMenuItem* i : items)
            m_items << i;
        return;
    }
    detachItems();
    m_items.clear();
    for (ViewMenuItem* item : items) {
        m_items << item;
        m_panel->addElement(item);
        // Registered after the view's own listeners, so they run first; then the menu closes.
        item->addEventListener(
            CLICK, this, [this](Event&) { setViewMenuOpen(false); }, -1);
    }
    m_panel->setRequestedColumnCount(std::min<int>(kMaxColumns, std::max<int>(1, int(items.size()))));
    invalidateDisplayList();
}

void ViewMenu::setViewMenuOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    if (open) {
        setVisible(true);
        validateNow();
    }
    animate(open);
    guardCall("view menu", [&] { dispatchEvent(OPEN_CHANGE, open); });
}

void ViewMenu::animate(bool opening)
{
    if (m_tween && m_tween->isPlaying()) {
        m_tween->reverse(); // a change of mind plays the motion back from where it stands
        return;
    }
    m_tween.reset();
    if (!stage() || !m_panel) {
        setVisible(opening);
        return;
    }
    const qreal restY = height() - m_panel->height();
    const qreal hiddenY = height() - m_panel->height() / 2;
    QPointer<UIComponent> panel = m_panel;
    auto setter = [panel, restY, hiddenY](qreal t) {
        if (!panel)
            return;
        panel->setY(std::round(hiddenY + (restY - hiddenY) * t));
        panel->setOpacity(t);
    };
    m_tween = std::make_unique<Tween>(setter, opening ? 0.0 : 1.0, opening ? 1.0 : 0.0,
                                      opening ? kOpenMs : kCloseMs);
    m_tween->addEventListener(Tween::MOTION_FINISH, this, [this](Event&) {
        if (!m_open)
            setVisible(false);
    });
}

void ViewMenu::measure()
{
    setMeasuredSize(0, 0);
}

void ViewMenu::updateDisplayList(qreal w, qreal h)
{
    if (!m_panel)
        return;
    m_panel->setActualSize(w, m_panel->preferredHeight());
    m_panel->setPos(0, (m_tween && m_tween->isPlaying()) ? m_panel->y() : h - m_panel->preferredHeight());
}

void ViewMenu::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    UIComponent::mouseReleaseEvent(event);
    setViewMenuOpen(false); // a tap outside the panel
}

bool ViewMenu::handleKey(quint32 keyCode)
{
    if (!m_open)
        return false;
    if (keyCode == NativeApplication::BACK || keyCode == NativeApplication::MENU) {
        setViewMenuOpen(false);
        return true;
    }
    return false;
}

QVariant ViewMenu::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged)
        registerKeys();
    return UIComponent::itemChange(change, value);
}

} // namespace rt
