#pragma once
// The look of a Button: owns the label display, measures the label and the
// icon and lays them out around each other by the "iconPlacement" style
// ("left", "right", else vertical with the icon on top; "bottom" puts it
// below) inside the skin's paddings, with "gap" between them, and draws the
// background for the current state ("up", "down", "disabled", and for toggles
// "upAndSelected", "downAndSelected", "disabledAndSelected").
//
// Styles: the text styles come from the host button (the skin is its child, so
// it inherits them); "paddingLeft/Right/Top/Bottom", "gap",
// "measuredDefaultWidth/Height" (the smallest measured size) are the skin's
// own, given by theme rules for the skin's class per DPI class. The default
// background is a rounded panel in "chromeColor" ("cornerRadius", an edge of
// "borderWeight"), with a ring in "symbolColor" when selected; a disabled
// skin is drawn at half opacity.
//
// A subclass overrides drawBackground, adds children beneath the label
// (before createChildren runs the base), overrides layoutContents, or reacts
// to states in commitCurrentState. The icon shown is the skin's own
// (setSkinIcon: a radio button's circle) or else the host's.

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

    Button* hostComponent() const { return m_host; }
    void setHostComponent(Button* host);
    TextField* labelDisplay() const { return m_label; }
    QGraphicsItem* iconDisplay() const;

    const QString& currentState() const { return m_state; }
    void setCurrentState(const QString& state);

    // The host's label and icon changed.
    void hostContentChanged();

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    virtual void layoutContents(qreal w, qreal h);
    virtual void drawBackground(QPainter* painter, qreal w, qreal h);
    virtual void commitCurrentState() {}
    // An icon of the skin's own, a child it owns, shown instead of the host's; null drops it.
    void setSkinIcon(QGraphicsItem* icon);
    // Places an item the skin lays out (its own child or the host's icon) at p in skin coordinates.
    void placeItem(QGraphicsItem* item, QPointF p);

private:
    void applyTextStyles();

    Button* m_host = nullptr;
    TextField* m_label = nullptr;       // a child
    QGraphicsItem* m_ownIcon = nullptr; // a child
    QString m_state = QStringLiteral("up");
};

} // namespace rt
