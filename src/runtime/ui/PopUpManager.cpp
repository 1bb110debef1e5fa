/*
 * Keeps a stack of pop-ups in m_entries, oldest first, each with its overlay if it is modal.
 * Adding appends an entry, restack derives the drawing order from the list, and topPopUp searches
 * it from the end. Entries leave in two ways: removePopUp takes one out and destroys the pop-up,
 * while prune, driven by the destroyed signal, clears up after one deleted elsewhere. An entry's
 * pointers are QPointers and can turn null, so loops test them before use.
 */
#include "PopUpManager.h"

#include "ModalOverlay.h"
#include "StyleKeys.h"
#include "Theme.h"
#include "UIComponent.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"

#include <QGraphicsScene>

namespace rt {

PopUpManager::PopUpManager(Stage& stage) : m_stage(stage)
{
    m_stage.pushKeyHandler(Stage::Layer::PopUp, this, [this](quint32 key) { return handleKey(key); });
    m_stage.addEventListener(Stage::RESIZE, this, [this](Event&) { stageResized(); });
}

PopUpManager::~PopUpManager() = default;

void PopUpManager::prune(const QObject* gone)
{
    // Walks backwards so that removing an entry does not shift those still to be visited.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        const Entry& e = m_entries[i];
        // The argument is only compared as an address: destroyed is emitted from QObject's
        // destructor, when the graphics item part no longer exists.
        if (e.popUp && e.popUp.data() != gone)
            continue;
        // A pop-up destroyed by its owner must not leave its overlay blocking the stage.
        if (auto* overlay = qobject_cast<ModalOverlay*>(e.overlay.data()))
            overlay->fadeOutAndDelete();
        m_entries.removeAt(i);
    }
}

void PopUpManager::addPopUp(QGraphicsObject* popUp, bool modal)
{
    if (!popUp || isPopUp(popUp))
        return;
    prune();
    Sprite& layer = m_stage.layer(Stage::Layer::PopUp);
    popUp->setParentItem(&layer);
    Entry entry;
    if (modal) {
        // The pop-up's own styles when it is a component (a rule for its type may set them), else the
        // theme's.
        auto* component = qgraphicsitem_cast<UIComponent*>(popUp);
        auto styleOf = [&](const QString& key) {
            return component ? component->getStyle(key)
                             : m_stage.theme().style({}, {}, m_stage.dpiClass(), key);
        };
        // The overlay is a child of the layer, which the scene owns.
        entry.overlay = new ModalOverlay(QSizeF(m_stage.size()),
                                         ComputedStyle::toColor(styleOf(style::modalTransparencyColor)),
                                         styleOf(style::modalTransparency).toReal(),
                                         styleOf(style::modalTransparencyDuration).toLongLong(), &layer);
    }
    connect(popUp, &QObject::destroyed, this, [this](QObject* gone) { prune(gone); });
    // A centred pop-up that changes its size is centred again.
    if (auto* component = qgraphicsitem_cast<UIComponent*>(popUp))
        component->addEventListener(UIComponent::RESIZE, this, [this, popUp](Event&) {
            if (Entry* e = find(popUp); e && e->centred)
                centre(popUp);
        });
    entry.popUp = popUp;
    m_entries.append(entry);
    restack();
    // The keyboard goes with the touches: a text field under the overlay must not type or submit.
    if (modal)
        if (QGraphicsItem* focus = m_stage.scene().focusItem(); focus && !popUp->isAncestorOf(focus))
            m_stage.scene().setFocusItem(nullptr);
}

void PopUpManager::restack()
{
    // A plain pop-up followed by a modal one gives 0 to the first, 1 to the overlay and 2 to the
    // second pop-up, so an overlay covers the pop-ups older than its own.
    qreal z = 0;
    for (const Entry& e : std::as_const(m_entries)) {
        if (e.overlay)
            e.overlay->setZValue(z++);
        if (e.popUp)
            e.popUp->setZValue(z++);
    }
}

PopUpManager::Entry* PopUpManager::find(const QGraphicsObject* popUp)
{
    for (Entry& e : m_entries)
        if (e.popUp == popUp)
            return &e;
    return nullptr;
}

void PopUpManager::centerPopUp(QGraphicsObject* popUp)
{
    if (!popUp)
        return;
    // The flag is set before validateNow, because the RESIZE listener from addPopUp centres only
    // entries that have it.
    if (Entry* e = find(popUp))
        e->centred = true;
    if (auto* c = qgraphicsitem_cast<UIComponent*>(popUp))
        c->validateNow(); // its size is known, and a resize during the pass centres it again
    centre(popUp);
}

void PopUpManager::centre(QGraphicsObject* popUp)
{
    QSizeF size = popUp->boundingRect().size();
    if (auto* c = qgraphicsitem_cast<UIComponent*>(popUp))
        size = c->size();
    // A pop-up 301 wide on a stage 800 wide would sit at 249.5; rounding puts it on 250. One
    // larger than the stage gets a negative position and overhangs both sides alike.
    popUp->setPos(std::round((m_stage.stageWidth() - size.width()) / 2),
                  std::round((m_stage.stageHeight() - size.height()) / 2));
}

void PopUpManager::stageResized()
{
    for (const Entry& e : std::as_const(m_entries)) {
        if (auto* overlay = qobject_cast<ModalOverlay*>(e.overlay.data()))
            overlay->setSize(QSizeF(m_stage.size()));
        if (e.popUp && e.centred)
            centre(e.popUp);
    }
}

void PopUpManager::removePopUp(QGraphicsObject* popUp)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].popUp != popUp)
            continue;
        Entry e = m_entries.takeAt(i);
        // Without this the later destruction would call prune for an entry already handled.
        disconnect(popUp, &QObject::destroyed, this, nullptr);
        if (auto* component = qgraphicsitem_cast<UIComponent*>(popUp))
            component->removeEventListeners(this);
        if (auto* overlay = qobject_cast<ModalOverlay*>(e.overlay.data()))
            overlay->fadeOutAndDelete();
        // Clearing the parent alone would leave the pop-up in the scene as a top-level item, so it
        // is taken out of the scene as well.
        popUp->setParentItem(nullptr);
        if (popUp->scene())
            popUp->scene()->removeItem(popUp);
        popUp->deleteLater();
        return;
    }
}

bool PopUpManager::isPopUp(const QGraphicsObject* popUp) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [popUp](const Entry& e) { return e.popUp == popUp; });
}

QGraphicsObject* PopUpManager::topPopUp() const
{
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->popUp)
            return it->popUp;
    return nullptr;
}

int PopUpManager::count() const
{
    return int(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.popUp.isNull(); }));
}

bool PopUpManager::hasModal() const
{
    // An entry counts as modal by having an overlay; no separate flag is kept.
    for (const Entry& e : m_entries)
        if (e.popUp && e.overlay)
            return true;
    return false;
}

bool PopUpManager::handleKey(quint32 keyCode)
{
    QGraphicsObject* top = topPopUp();
    if (!top)
        return false;
    KeyboardEvent e(NativeApplication::KEY_DOWN, keyCode);
    // QGraphicsObject does not derive from EventDispatcher, so the cast looks for it at run time.
    // A pop-up without one gets no event, but a modal one still stops the key.
    if (auto* d = dynamic_cast<EventDispatcher*>(top)) // a component or a Sprite
        guardCall("pop-up key", [&] { d->dispatchEvent(e); });
    // A modal pop-up further down counts too, so a plain one opened over it does not let keys
    // through.
    return e.isDefaultPrevented() || hasModal();
}

} // namespace rt
