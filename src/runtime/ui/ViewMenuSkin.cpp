#include "ViewMenuSkin.h"

#include "ViewMenu.h"

#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"

#include <QEasingCurve>

namespace rt {

namespace {
constexpr int kPortraitColumns = 3;
constexpr int kLandscapeColumns = 6;
} // namespace

ViewMenuSkin::ViewMenuSkin(QGraphicsItem* parent) : TileGroup(parent)
{
    setObjectName(QStringLiteral("chromeGroup"));
    setHorizontalAlign(HAlign::Justify);
    setVerticalAlign(VAlign::Justify);
    setAcceptedMouseButtons(Qt::LeftButton); // a tap between items is not an outside tap
    setVisible(false);
}

ViewMenuSkin::~ViewMenuSkin() = default;

bool ViewMenuSkin::isAnimating() const
{
    return m_tween && m_tween->isPlaying();
}

void ViewMenuSkin::setCurrentState(const QString& state)
{
    if (state == m_state)
        return;
    const bool wasOpen = isOpenState(m_state);
    m_state = state;
    invalidateSize(); // the columns may change with the orientation
    invalidateDisplayList();
    const bool open = isOpenState(state);
    if (open != wasOpen && stage() && m_host) {
        if (open)
            setVisible(true);
        animate(open);
        return;
    }
    m_tween.reset();
    setVisible(open);
    setOpacity(1);
    if (m_host)
        placeIn(m_host->height());
    stateReached();
}

void ViewMenuSkin::animate(bool opening)
{
    if (m_tween && m_tween->isPlaying()) {
        m_tween->reverse(); // a change of mind plays the motion back from where it stands
        return;
    }
    const qreal from = y();
    QPointer<ViewMenuSkin> self = this;
    // Opening: the move settles gently (1 - (1 - t)^5) while the fade eases in and out; closing
    // eases both in and out.
    const QEasingCurve move(opening ? QEasingCurve::OutQuint : QEasingCurve::InOutSine);
    const QEasingCurve fade(opening ? QEasingCurve::InOutCubic : QEasingCurve::InOutSine);
    auto setter = [self, from, opening, move, fade](qreal t) {
        if (!self || !self->m_host)
            return;
        // The end is worked out at each step: the panel may still grow while its items are made.
        const qreal to = self->restingY(self->m_host->height(), opening);
        self->setY(std::round(from + (to - from) * move.valueForProgress(t)));
        self->setOpacity(opening ? fade.valueForProgress(t) : 1 - fade.valueForProgress(t));
    };
    m_tween = std::make_unique<Tween>(setter, 0.0, 1.0, opening ? kOpenMs : kCloseMs);
    m_tween->addEventListener(Tween::MOTION_FINISH, this, [this](Event&) {
        // Forward or played back: the state now current says where the panel ended.
        if (!isOpenState(m_state))
            setVisible(false);
        stateReached();
    });
}

void ViewMenuSkin::stateReached()
{
    dispatchEvent(STATE_CHANGE_COMPLETE);
}

int ViewMenuSkin::maxColumns(const QString& state) const
{
    return state.endsWith(QLatin1String("AndLandscape")) ? kLandscapeColumns : kPortraitColumns;
}

qreal ViewMenuSkin::restingY(qreal hostHeight, bool open) const
{
    // The panel's laid-out height: a skin may measure otherwise than the menu lays it out.
    const qreal h = height();
    return open ? hostHeight - h : hostHeight - h / 2;
}

void ViewMenuSkin::placeIn(qreal hostHeight)
{
    if (!isAnimating())
        setY(restingY(hostHeight, isOpenState(m_state)));
}

int ViewMenuSkin::requestedColumnCount() const
{
    return std::clamp(numElements(), 1, maxColumns(m_state));
}

} // namespace rt
