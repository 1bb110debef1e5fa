#pragma once
// The base of every screen: the loading screen, login, the table list and the
// game screen. It turns the screen's creation and stage events into hooks a
// screen overrides, and handles the device BACK key: the key always stops there
// (the system's own back action never runs), and unless the options menu is
// open it goes to the screen's onBackKey. BACK reaches a screen only when no
// dialog above it took it first (the stage gives device keys to the pop-ups,
// then the options menu, then the screen; the busy dialog passes BACK on), and
// only from creation complete until the screen leaves the stage. Its art is
// clipped to the screen, so art that covers the screen by zooming is cropped,
// and a slide never shows a neighbour's overflow. Main thread only.

#include "runtime/ui/View.h"

namespace rt {
class Event;
class KeyboardEvent;
class ViewMenu;
} // namespace rt

class GView : public rt::View
{
    Q_OBJECT
public:
    explicit GView(QGraphicsItem* parent = nullptr);
    ~GView() override;

    bool backKeyPressed() override;

    // Whether the screen takes BACK now (between creation complete and leaving the stage).
    bool handlesKeys() const { return m_keysActive; }

protected:
    virtual void onCreateComplete(rt::Event& event);
    virtual void onAddedToStage(rt::Event& event);
    // Prevents the key's default action when it is BACK.
    virtual void deviceKeyDownHandler(rt::KeyboardEvent& event);
    // BACK while the options menu is closed goes on to onBackKey.
    virtual void deviceKeyUpHandler(rt::KeyboardEvent& event);
    virtual void onRemovedFromStage(rt::Event& event);
    // The screen's BACK; the base stops the key there.
    virtual void onBackKey(rt::KeyboardEvent& event);

    // The application's options menu on this screen's stage, or null.
    rt::ViewMenu* viewMenu() const;
    // Whether the application's options menu is open.
    bool viewMenuOpen() const;

private:
    bool m_keysActive = false;
};
