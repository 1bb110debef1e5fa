/*
 * Listeners set up in the constructor forward stage and creation events to virtual hooks, so a
 * screen only has to override them. A BACK press is played as one event through the key-down hook
 * and then the key-up hook, and what they did to that event becomes the answer to the caller.
 */
#include "GView.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/ViewMenu.h"

#include <QGraphicsItem>

GView::GView(QGraphicsItem* parent) : rt::View(parent)
{
    setFlag(ItemClipsChildrenToShape);
    addEventListener(REMOVED_FROM_STAGE, this, [this](rt::Event& e) { onRemovedFromStage(e); });
    addEventListener(ADDED_TO_STAGE, this, [this](rt::Event& e) { onAddedToStage(e); });
    addEventListener(CREATION_COMPLETE, this, [this](rt::Event& e) { onCreateComplete(e); });
}

GView::~GView() = default;

bool GView::backKeyPressed()
{
    if (!m_keysActive)
        return false;
    // Both halves share this event, so a key-down override that stops propagation also keeps
    // onBackKey from running.
    rt::KeyboardEvent event(BACK_KEY_PRESSED, rt::NativeApplication::BACK);
    deviceKeyDownHandler(event);
    if (!event.isPropagationStopped())
        deviceKeyUpHandler(event);
    // The base key-down hook has already prevented the default, so this is true even when an open
    // options menu kept onBackKey from running.
    return event.isDefaultPrevented();
}

// An override must call this version, or the screen never takes BACK.
void GView::onCreateComplete(rt::Event&)
{
    m_keysActive = true;
}

void GView::onAddedToStage(rt::Event&) {}

void GView::deviceKeyDownHandler(rt::KeyboardEvent& event)
{
    if (event.keyCode == rt::NativeApplication::BACK)
        event.preventDefault();
}

void GView::deviceKeyUpHandler(rt::KeyboardEvent& event)
{
    if (event.keyCode == rt::NativeApplication::BACK && !viewMenuOpen())
        onBackKey(event);
}

void GView::onRemovedFromStage(rt::Event&)
{
    m_keysActive = false;
}

void GView::onBackKey(rt::KeyboardEvent& event)
{
    event.stopImmediatePropagation();
    event.preventDefault();
}

rt::ViewMenu* GView::viewMenu() const
{
    rt::Stage* s = stage();
    if (!s)
        return nullptr;
    for (QGraphicsItem* item : s->layer(rt::Stage::Layer::Menu).childItems()) {
        if (auto* menu = qobject_cast<rt::ViewMenu*>(item->toGraphicsObject()))
            return menu;
    }
    return nullptr;
}

bool GView::viewMenuOpen() const
{
    const rt::ViewMenu* menu = viewMenu();
    return menu && menu->viewMenuOpen();
}
