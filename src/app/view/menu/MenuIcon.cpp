/*
 * Loads a symbol from the shared art and sizes it from the theme when the icon enters a scene.
 */
#include "MenuIcon.h"

#include "runtime/display/Stage.h"
#include "runtime/ui/Theme.h"

namespace menu {

MenuIcon::MenuIcon(const QString& symbol, QGraphicsItem* parent) : rt::MovieClip(ART, symbol, parent)
{
    setObjectName(symbol);
    // The menu item takes the touch, not its icon.
    setMouseEnabled(false);
}

MenuIcon::~MenuIcon() = default;

QVariant MenuIcon::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        // Qt also sends this change when the icon leaves a scene; without a stage the last scale
        // stays.
        if (rt::Stage* stage = rt::Stage::of(this)) {
            const QVariant scale = stage->theme().style({THEME_TYPE}, {}, stage->dpiClass(), ICON_SCALE);
            // Without a theme value the icon keeps its drawn size.
            const qreal s = scale.isValid() ? scale.toReal() : 1;
            setScaleX(s);
            setScaleY(s);
        }
    }
    return rt::MovieClip::itemChange(change, value);
}

} // namespace menu
