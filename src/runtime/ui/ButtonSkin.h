#pragma once
// The look of a Button: owns the label display and the icon, measures them and
// lays them out around each other by the "iconPlacement" style ("left",
// "right", else vertical with the icon on top) inside paddings, and draws the
// background for the current state ("up", "down", "disabled", and for toggles
// "upAndSelected", "downAndSelected", "disabledAndSelected"). Subclasses set the
// layout values in their constructor and override drawBackground (or add
// children beneath the label) for their own look. The default background is a
// rounded panel in "chromeColor"; a disabled skin is drawn at half opacity.
// Text styles ("color", "fontSize", "fontWeight", "fontFamily") come from the host.

#include "UIComponent.h"

namespace rt {

class Button;
class TextField;

class ButtonSkin : public UIComponent
{
    Q_OBJECT
public:
    explicit ButtonSkin(QGraphicsItem* parent = nullptr);
    ~ButtonSkin() override;
    QStringList typeChain() const override;

    Button* hostComponent() const { return m_host; }
    void setHostComponent(Button* host);
    TextField* labelDisplay() const { return m_label; }
    QGraphicsItem* iconDisplay() const { return m_icon; }

    const QString& currentState() const { return m_state; }
    void setCurrentState(const QString& state);

    // The host's label and icon changed.
    void hostContentChanged();

    // Defaults for DPI class 160, scaled to the stage's class when the skin's children are
    // made; a subclass that sets its own values per class clears scaleLayoutToDpi.
    bool scaleLayoutToDpi = true;
    int layoutGap = 6;
    int layoutPaddingLeft = 10;
    int layoutPaddingRight = 10;
    int layoutPaddingTop = 6;
    int layoutPaddingBottom = 6;
    qreal measuredDefaultWidth = 0;
    qreal measuredDefaultHeight = 0;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    virtual void layoutContents(qreal w, qreal h);
    virtual void drawBackground(QPainter* painter, qreal w, qreal h);
    virtual void commitCurrentState() {}
    void applyTextStyles();

private:
    Button* m_host = nullptr;
    TextField* m_label = nullptr;
    QGraphicsItem* m_icon = nullptr;
    QString m_state = QStringLiteral("up");
};

} // namespace rt
