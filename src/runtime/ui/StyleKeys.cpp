#include "StyleKeys.h"

#include <QSet>

namespace rt::style {

bool inherits(const QString& key)
{
    // A container's frame and spacing belong to that container alone: a group inside a dialog must not
    // draw the dialog's border again, nor a skin take the paddings of the group that holds its button.
    static const QSet<QString> kOwnOnly{
        backgroundColor, backgroundAlpha, borderColor,          borderWeight,          cornerRadius,
        paddingLeft,     paddingRight,    paddingTop,           paddingBottom,         gap,
        horizontalGap,   verticalGap,     measuredDefaultWidth, measuredDefaultHeight, dragThreshold};
    return !kOwnOnly.contains(key);
}

} // namespace rt::style
