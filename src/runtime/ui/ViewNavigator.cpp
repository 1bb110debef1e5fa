#include "ViewNavigator.h"

#include "View.h"
#include "ViewMenu.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"
#include "runtime/system/NativeApplication.h"

#include <QGraphicsScene>

namespace rt {

ViewNavigator::ViewNavigator(QGraphicsItem* parent) : UIComponent(parent)
{
    setPercentWidth(100);
    setPercentHeight(100);
    setFlag(ItemClipsChildrenToShape);
    setAcceptedMouseButtons(Qt::NoButton);
    listenToDeviceKeys(Stage::Layer::Screen);
}

ViewNavigator::~ViewNavigator()
{
    m_tween.reset();
}

void ViewNavigator::replaceView(View* view, Transition transition)
{
    if (!view || view == m_active)
        return;
    completeTransition();
    Stage* stage = this->stage();
    if (!stage || !m_active)
        transition = Transition::None;
    m_leaving = m_active;
    m_active = view;
    view->m_navigator = this;
    view->setParentItem(this);
    view->setActualSize(width(), height());
    m_direction = transition;
    if (transition == Transition::None) {
        finishTransition();
        return;
    }
    // Push: the new view comes from the right and the old one leaves to the left; Pop the other way.
    const qreal w = width();
    const qreal sign = transition == Transition::Push ? 1 : -1;
    QPointer<View> incoming = view;
    QPointer<View> outgoing = m_leaving;
    m_tween = std::make_unique<Tween>(
        [incoming, outgoing, w, sign](qreal t) {
            if (incoming)
                incoming->setX(std::round(sign * w * (1 - t)));
            if (outgoing)
                outgoing->setX(std::round(-sign * w * t));
        },
        0.0, 1.0, kTransitionMs);
    m_tween->addEventListener(Tween::MOTION_FINISH, this, [this](Event&) {
        // Deleting the tween inside its own dispatch is safe: the dispatcher stops at once.
        finishTransition();
    });
    if (m_tween && !m_tween->isPlaying())
        finishTransition();
}

void ViewNavigator::completeTransition()
{
    if (m_tween)
        m_tween->fforward();
}

void ViewNavigator::finishTransition()
{
    if (m_tween) {
        Tween* t = m_tween.release();
        t->deleteLater();
    }
    if (m_active)
        m_active->setX(0);
    if (View* old = m_leaving) {
        m_leaving = nullptr;
        guardCall("view deactivate", [&] { old->dispatchEvent(View::VIEW_DEACTIVATE); });
        old->m_navigator = nullptr;
        old->setParentItem(nullptr);
        if (old->scene())
            old->scene()->removeItem(old); // "removedFromStage"
        old->deleteLater();
    }
    if (m_active)
        guardCall("view activate", [&] { m_active->dispatchEvent(View::VIEW_ACTIVATE); });
}

void ViewNavigator::updateDisplayList(qreal w, qreal h)
{
    if (m_active)
        m_active->setActualSize(w, h);
    if (m_leaving)
        m_leaving->setActualSize(w, h);
}

bool ViewNavigator::deviceKeyDown(quint32 keyCode)
{
    if (!m_active)
        return false;
    if (keyCode == NativeApplication::BACK)
        return m_active->backKeyPressed();
    if (keyCode == NativeApplication::MENU) {
        if (m_active->menuKeyPressed())
            return true;
        if (m_menu && !m_active->viewMenuItems().isEmpty()) {
            m_menu->setItems(m_active->viewMenuItems());
            m_menu->setViewMenuOpen(!m_menu->viewMenuOpen());
            return true;
        }
    }
    return false;
}

} // namespace rt
