#pragma once
// The look of the options menu: the panel that holds the menu's items (its
// elements) in a grid and rests on the bottom edge of the menu's area, and its
// motion. The ViewMenu host chooses the skin from the theme (a skin rule for
// "ViewMenu"; this class by default) and sets its state: "normal" (open),
// "closed" or "disabled", each with "AndLandscape" appended while the stage is
// wider than tall. Between a closed and an open state the panel moves;
// every other change takes effect at once. "stateChangeComplete" is dispatched
// when the panel has reached the place of a new state.
//
// The default panel draws its frame from its styles (base rules for
// "ViewMenuSkin": background, border, corner radius, paddings and gaps per DPI
// class), takes up to 3 items a row (6 in landscape), and opening slides it up
// by half its height while it fades in over kOpenMs; closing runs back over
// kCloseMs and then hides it. A change of mind during a motion plays it back
// from where the panel stands. A subclass draws its own background (paint),
// moves in its own way (animate; call stateReached at the end) or takes other
// column counts (maxColumns).

#include "TileGroup.h"

#include <memory>

namespace rt {

class Tween;
class ViewMenu;

class ViewMenuSkin : public TileGroup
{
    Q_OBJECT
public:
    static inline const QString STATE_CHANGE_COMPLETE = QStringLiteral("stateChangeComplete");
    static constexpr qint64 kOpenMs = 150;
    static constexpr qint64 kCloseMs = 100;

    explicit ViewMenuSkin(QGraphicsItem* parent = nullptr);
    ~ViewMenuSkin() override;

    ViewMenu* hostComponent() const { return m_host; }
    void setHostComponent(ViewMenu* host) { m_host = host; }
    const QString& currentState() const { return m_state; }
    void setCurrentState(const QString& state);
    static bool isOpenState(const QString& state) { return !state.startsWith(QLatin1String("closed")); }
    bool isAnimating() const;
    // Puts the panel where its state wants it in a host area hostHeight high, unless it is moving.
    void placeIn(qreal hostHeight);
    // Its items, up to maxColumns of the state a row.
    int requestedColumnCount() const override;

protected:
    // The motion from the current place to the place of the now current state (open or not).
    virtual void animate(bool opening);
    // The most items in a row in state.
    virtual int maxColumns(const QString& state) const;
    // The panel's top edge in an area hostHeight high: on the bottom edge when open, half below it when not.
    qreal restingY(qreal hostHeight, bool open) const;
    void stateReached();

private:
    ViewMenu* m_host = nullptr;
    QString m_state = QStringLiteral("closed");
    std::unique_ptr<Tween> m_tween;
};

} // namespace rt
