#pragma once
// The chip row of the betting bar: six chips, 39 px apart, of which the player
// selects one; betNum is what one tap on an area bets. The table's chip list
// gives the chips their values and labels: only a whole number from 1 to what a
// bet can carry is a chip value; any other entry (missing, empty, "abc", "-5",
// "1.5") hides its chip, and a chip that gets a value again is shown again. The
// selection belongs to the chip, not the value; when the selected chip is hidden,
// the first chip still shown becomes selected. Main thread only.

#include "runtime/display/MovieClip.h"

#include <QList>
#include <QStringList>

#include <optional>

class Icons;

class IconsMC : public rt::MovieClip
{
    Q_OBJECT
public:
    static constexpr qreal kSpacingPx = 39;
    // Only the count matters: one chip per entry.
    static inline const QList<int> arr = {100, 500, 1000, 5000, 10000, 50000};

    explicit IconsMC(QGraphicsItem* parent = nullptr);
    ~IconsMC() override;

    // The table's chip list: value texts, one per chip in row order; entries after the sixth are ignored.
    void onChouMa(const QStringList& list);
    // The same for an event payload: a list of texts.
    void onChouMa(const QVariant& list);
    void setSelectedIcon(Icons* icon);
    Icons* selectedIcon() const { return _selectedIcon; }
    // The selected chip's value; 0 with no chip selected, NaN before its first value.
    double betNum() const;

    const QList<Icons*>& icons_list() const { return _icons_list; }

    // A chip value: a whole number in 1..2147483647, blanks around it allowed.
    static std::optional<int> chipValue(const QString& entry);
    // "100" under 1000, else thousands with a "K": 1000 -> "1K", 1500 -> "1.5K".
    static QString chipLabel(int value);

private:
    void onIconClick(Icons* icon);

    QList<Icons*> _icons_list;
    Icons* _selectedIcon = nullptr;
};
