/*
 * Leaves selection changes to the group when there is one: setSelected and buttonReleased only ask
 * it, and it calls setSelectedState back on its buttons. Without a group the button changes
 * itself.
 */
#include "RadioButton.h"

#include "RadioButtonGroup.h"

namespace rt {

RadioButton::RadioButton(const QString& label, QGraphicsItem* parent) : Button(label, parent) {}

RadioButton::~RadioButton()
{
    if (m_group)
        m_group->removeButton(this);
}

RadioButtonGroup* RadioButton::group() const
{
    return m_group;
}

void RadioButton::setGroup(RadioButtonGroup* group)
{
    if (group == m_group)
        return;
    if (m_group)
        m_group->removeButton(this);
    // addButton sets m_group, so a null group just leaves the pointer that removeButton has
    // cleared.
    if (group)
        group->addButton(this);
}

void RadioButton::setSelectedState(bool on)
{
    if (on == m_selected)
        return;
    m_selected = on;
    updateSkinState();
}

void RadioButton::setSelected(bool on)
{
    if (m_group) {
        // Turning off a button that is not the selected one must not clear another's selection.
        if (on)
            m_group->select(this, false);
        else if (m_group->selection() == this)
            m_group->select(nullptr, false);
        return;
    }
    setSelectedState(on);
}

QString RadioButton::currentSkinState() const
{
    const QString base = Button::currentSkinState();
    return m_selected ? base + QStringLiteral("AndSelected") : base;
}

void RadioButton::buttonReleased()
{
    if (m_group)
        m_group->select(this, true);
    else
        setSelectedState(true);
}

} // namespace rt
