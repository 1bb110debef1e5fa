#pragma once
// A radio button: a toggle Button in a RadioButtonGroup. A tap selects it
// (never deselects); the group then deselects the others. `value` is what the
// group reports as its selectedValue.

#include "Button.h"

namespace rt {

class RadioButtonGroup;

class RadioButton : public Button
{
    Q_OBJECT
public:
    explicit RadioButton(const QString& label = {}, QGraphicsItem* parent = nullptr);
    ~RadioButton() override;

    bool selected() const { return m_selected; }
    // Set by code: the group follows, without "itemClick".
    void setSelected(bool on);
    QVariant value() const { return m_value; }
    void setValue(const QVariant& v) { m_value = v; }
    RadioButtonGroup* group() const;
    void setGroup(RadioButtonGroup* group);
    QString currentSkinState() const override;

protected:
    void buttonReleased() override;

private:
    friend class RadioButtonGroup;
    void setSelectedState(bool on);

    bool m_selected = false;
    QVariant m_value;
    QPointer<RadioButtonGroup> m_group;
};

} // namespace rt
