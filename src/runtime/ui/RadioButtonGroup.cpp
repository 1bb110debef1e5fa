/*
 * Holds the single selection for a set of buttons it only points to. The ways of choosing a button
 * all end in select, which updates the buttons before it tells listeners. Group and button point
 * at each other, so addButton, removeButton and both destructors keep the two sides in step.
 */
#include "RadioButtonGroup.h"

#include "RadioButton.h"

#include "runtime/core/ErrorGuard.h"

#include <algorithm>

namespace rt {

RadioButtonGroup::RadioButtonGroup(QObject* parent) : QObject(parent) {}

RadioButtonGroup::~RadioButtonGroup()
{
    for (auto& b : m_buttons)
        if (b)
            b->m_group = nullptr;
}

void RadioButtonGroup::addButton(RadioButton* button)
{
    if (!button || button->m_group == this)
        return;
    m_buttons.emplace_back(button);
    button->m_group = this;
    // A button that arrives selected takes the selection over, so that two are not left on
    // together.
    if (button->selected())
        select(button, false);
}

void RadioButtonGroup::removeButton(RadioButton* button)
{
    m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), button), m_buttons.end());
    if (button && button->m_group == this)
        button->m_group = nullptr;
    if (m_selection == button)
        m_selection = nullptr;
}

int RadioButtonGroup::numRadioButtons() const
{
    return int(std::count_if(m_buttons.begin(), m_buttons.end(), [](const auto& b) { return !b.isNull(); }));
}

RadioButton* RadioButtonGroup::getRadioButtonAt(int index) const
{
    int i = 0;
    // The index counts living buttons only; with the first of three gone, index 0 is the second. A
    // negative or too large index gives null.
    for (const auto& b : m_buttons)
        if (b && i++ == index)
            return b;
    return nullptr;
}

void RadioButtonGroup::setSelection(RadioButton* button)
{
    select(button, false);
}

QVariant RadioButtonGroup::selectedValue() const
{
    return m_selection ? m_selection->value() : QVariant();
}

void RadioButtonGroup::setSelectedValue(const QVariant& value)
{
    for (const auto& b : m_buttons)
        if (b && b->value() == value) {
            select(b, false);
            return;
        }
    select(nullptr, false);
}

void RadioButtonGroup::select(RadioButton* button, bool byUser)
{
    // Choosing the current button again ends here, so a repeated tap gives no event.
    if (button == m_selection)
        return;
    m_selection = button;
    for (const auto& b : m_buttons)
        if (b)
            b->setSelectedState(b == button);
    // Selection and button states are already updated here, so a CHANGE handler reads the new
    // value.
    guardCall("radio group", [&] {
        dispatchEvent(CHANGE);
        if (byUser)
            dispatchEvent(ITEM_CLICK, button ? button->value() : QVariant());
    });
}

} // namespace rt
