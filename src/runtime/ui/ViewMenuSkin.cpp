#include "ViewMenuSkin.h"

#include "ViewMenu.h"

#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"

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
    m_tween.reset();
    const qreal from = y();
    QPointer<ViewMenuSkin> self = this;
    auto setter = [self, from, opening](qreal t) {
        if (!self || !self->m_host)
            return;
        // The end is worked out at each step: the panel may still grow while its items are made.
        const qreal to = self->restingY(self->m_host->height(), opening);
        self->setY(std::round(from + (to - from) * t));
        self->setOpacity(opening ? t : 1 - t);
    };
    m_tween = std::make_unique<Tween>(setter, 0.0, 1.0, opening ? kOpenMs : kCloseMs, stage()->frameClock());
    m_tween->addEventListener(Tween::MOTION_FINISH, this, [this, opening](Event&) {
        if (!opening)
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
    const qreal h = preferredHeight();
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
