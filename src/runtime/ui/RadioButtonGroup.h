#pragma once
// Keeps one of its radio buttons selected. "change" follows every change of
// the selection; "itemClick" (data: the button's value) only a change made by
// the user's tap. Does not own its buttons.

#include "runtime/core/EventDispatcher.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <vector>

namespace rt {

class RadioButton;

class RadioButtonGroup : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");

    explicit RadioButtonGroup(QObject* parent = nullptr);
    ~RadioButtonGroup() override;

    void addButton(RadioButton* button);
    void removeButton(RadioButton* button);
    int numRadioButtons() const;
    RadioButton* getRadioButtonAt(int index) const;

    RadioButton* selection() const { return m_selection; }
    void setSelection(RadioButton* button);
    QVariant selectedValue() const;
    // Selects the first button with this value; none when no button has it.
    void setSelectedValue(const QVariant& value);

private:
    friend class RadioButton;
    void select(RadioButton* button, bool byUser);

    std::vector<QPointer<RadioButton>> m_buttons;
    QPointer<RadioButton> m_selection;
};

} // namespace rt
