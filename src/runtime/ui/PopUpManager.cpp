#include "PopUpManager.h"

#include "ModalOverlay.h"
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
    m_stage.setKeyHandler(Stage::Layer::PopUp, this, [this](quint32 key) { return handleKey(key); });
}

PopUpManager::~PopUpManager() = default;

void PopUpManager::prune(const QObject* gone)
{
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        const Entry& e = m_entries[i];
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
    Entry entry;
    if (modal) {
        const Theme& theme = m_stage.theme();
        const QStringList global{QStringLiteral("global")};
        const QVariant color =
            theme.style(global, {}, m_stage.dpiClass(), QStringLiteral("modalTransparencyColor"));
        const QVariant alpha =
            theme.style(global, {}, m_stage.dpiClass(), QStringLiteral("modalTransparency"));
        const QVariant fade =
            theme.style(global, {}, m_stage.dpiClass(), QStringLiteral("modalTransparencyDuration"));
        // The overlay is a child of the layer, which the scene owns.
        auto* overlay =
            new ModalOverlay(QSizeF(m_stage.size()),
                             color.isValid() ? QColor::fromRgb(QRgb(color.toUInt())) : QColor(Qt::black),
                             alpha.isValid() ? alpha.toReal() : kDefaultModalAlpha,
                             fade.isValid() ? fade.toLongLong() : kDefaultFadeMs, &layer);
        entry.overlay = overlay;
    }
    popUp->setParentItem(&layer);
    connect(popUp, &QObject::destroyed, this, [this](QObject* gone) { prune(gone); });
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
    qreal z = 0;
    for (const Entry& e : std::as_const(m_entries)) {
        if (e.overlay)
            e.overlay->setZValue(z++);
        if (e.popUp)
            e.popUp->setZValue(z++);
    }
}

void PopUpManager::centerPopUp(QGraphicsObject* popUp)
{
    if (!popUp)
        return;
    QSizeF size = popUp->boundingRect().size();
    if (auto* c = dynamic_cast<UIComponent*>(popUp)) {
        c->validateNow();
        size = c->size();
    }
    popUp->setPos(std::round((m_stage.stageWidth() - size.width()) / 2),
                  std::round((m_stage.stageHeight() - size.height()) / 2));
}

void PopUpManager::removePopUp(QGraphicsObject* popUp)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].popUp != popUp)
            continue;
        Entry e = m_entries.takeAt(i);
        disconnect(popUp, &QObject::destroyed, this, nullptr);
        if (auto* overlay = qobject_cast<ModalOverlay*>(e.overlay.data()))
            overlay->fadeOutAndDelete();
        popUp->setParentItem(nullptr);
        if (popUp->scene())
            popUp->scene()->removeItem(popUp);
        popUp->deleteLater();
        return;
    }
}

bool PopUpManager::isPopUp(const QGraphicsObject* popUp) const
{
    for (const Entry& e : m_entries)
        if (e.popUp == popUp)
            return true;
    return false;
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
    if (auto* d = dynamic_cast<EventDispatcher*>(top))
        guardCall("pop-up key", [&] { d->dispatchEvent(e); });
    return e.isDefaultPrevented() || hasModal();
}

} // namespace rt
