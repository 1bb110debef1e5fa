#pragma once
// Shows one View at a time, filling the navigator (by default the whole
// stage). replaceView puts a new view in place of the current one with a slide:
// Push slides both to the left (the new one comes in from the right), Pop
// slides them to the right, None switches at once. The replaced view leaves
// the stage when the slide ends (it gets "viewDeactivate" first, then
// "removedFromStage") and is destroyed; the new one is on the stage from the
// start and gets "viewActivate" when the slide ends. A replaceView during a
// slide finishes that slide first.
//
// Device keys: on the stage, the navigator is a key handler of the screen
// layer; BACK and MENU go to the active view. A MENU the view leaves unhandled
// toggles the options menu when the view has items. A key the view does not
// take passes on to an older navigator.

#include "UIComponent.h"

#include <memory>

namespace rt {

class Tween;
class View;
class ViewMenu;

class ViewNavigator : public UIComponent
{
    Q_OBJECT
public:
    enum class Transition { None, Push, Pop };
    static constexpr qint64 kTransitionMs = 300;

    explicit ViewNavigator(QGraphicsItem* parent = nullptr);
    ~ViewNavigator() override;

    // Takes ownership of view.
    void replaceView(View* view, Transition transition = Transition::Push);
    View* activeView() const { return m_active; }
    bool inTransition() const { return m_tween != nullptr; }
    // Finishes a running slide now.
    void completeTransition();

    // The options menu MENU toggles; not owned.
    void setViewMenu(ViewMenu* menu) { m_menu = menu; }

protected:
    void updateDisplayList(qreal w, qreal h) override;
    // BACK and MENU go to the active view; an unhandled MENU toggles the options menu.
    bool deviceKeyDown(quint32 keyCode) override;

private:
    void finishTransition();

    View* m_active = nullptr;
    View* m_leaving = nullptr;
    Transition m_direction = Transition::None;
    std::unique_ptr<Tween> m_tween;
    QPointer<ViewMenu> m_menu;
};

} // namespace rt
