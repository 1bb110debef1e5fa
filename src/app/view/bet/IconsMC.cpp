/*
 * Builds a row of chips and keeps at most one selected as the source of the bet amount. A chip
 * list is parsed entry by entry, which decides each chip's visibility, value and label; afterwards
 * the selection moves if its chip is hidden. Clicks and lists both go through setSelectedIcon,
 * which unmarks the old chip before marking the new one.
 */
#include "IconsMC.h"

#include "Icons.h"

#include "utils/NumberText.h"

#include "runtime/core/Event.h"

#include <QRegularExpression>

IconsMC::IconsMC(QGraphicsItem* parent) : rt::MovieClip(parent)
{
    for (qsizetype i = 0; i < arr.size(); ++i) {
        auto* icon = new Icons(this);
        icon->setObjectName(QStringLiteral("chip") + QString::number(i + 1));
        icon->setPos(qreal(i) * kSpacingPx, 0);
        // Each position has its own picture from the start; the value comes with the chip list.
        icon->gotoAndStop(int(i) + 1);
        icon->addEventListener(CLICK, this, [this, icon](rt::Event&) { onIconClick(icon); });
        _icons_list << icon;
    }
    setSelectedIcon(_icons_list.first());
}

IconsMC::~IconsMC() = default;

std::optional<int> IconsMC::chipValue(const QString& entry)
{
    // Ten digits at most, so toLongLong cannot overflow; 0 and 9999999999 match here and are
    // refused by the range check.
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]{1,10}$"));
    const QString s = entry.trimmed();
    if (!digits.match(s).hasMatch())
        return std::nullopt;
    const qint64 value = s.toLongLong();
    if (value < 1 || value > 2147483647)
        return std::nullopt;
    return int(value);
}

QString IconsMC::chipLabel(int value)
{
    if (value >= 1000)
        return numberText(value / 1000.0) + QLatin1Char('K');
    return QString::number(value);
}

void IconsMC::onChouMa(const QStringList& list)
{
    for (qsizetype i = 0; i < _icons_list.size(); ++i) {
        Icons* icon = _icons_list[i];
        // Past the end of a short list, value(i) returns an empty text instead of failing, so the
        // chip is hidden. A hidden chip keeps its former value and label.
        const std::optional<int> value = chipValue(list.value(i));
        icon->setVisible(value.has_value());
        if (!value)
            continue;
        icon->setValue(*value);
        icon->setLabel(chipLabel(*value));
        icon->setIndex(double(i));
    }
    // Visibility of the chip itself: the row may sit on a bar that is hidden now.
    if (_selectedIcon && _selectedIcon->isVisibleTo(this))
        return;
    Icons* first = nullptr;
    for (Icons* icon : std::as_const(_icons_list)) {
        if (icon->isVisibleTo(this)) {
            first = icon;
            break;
        }
    }
    // Still null when every chip is hidden: nothing is selected then, and betNum gives 0.
    setSelectedIcon(first);
}

void IconsMC::onChouMa(const QVariant& list)
{
    onChouMa(list.toStringList());
}

void IconsMC::setSelectedIcon(Icons* icon)
{
    if (_selectedIcon)
        _selectedIcon->setSelected(false);
    _selectedIcon = icon;
    if (_selectedIcon)
        _selectedIcon->setSelected(true);
}

double IconsMC::betNum() const
{
    return _selectedIcon ? _selectedIcon->value() : 0;
}

void IconsMC::onIconClick(Icons* icon)
{
    setSelectedIcon(icon);
}
