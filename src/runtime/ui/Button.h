#pragma once
// A push button: a label and an optional icon drawn by a skin. The skin is made
// from the Theme by the button's type chain, style name and DPI class (a plain
// ButtonSkin when no rule names one) and made again when the style name changes.
// Press shows "down", a release over the button dispatches "click", leaving it
// while pressed shows "up" again, and so does a press that a Scroller takes
// over. A disabled button (or one inside a disabled container) shows
// "disabled" and takes no touches. The icon is a child of the button, which
// owns it; the skin places it. The button measures as its skin does, its
// smallest size included.

#include "UIComponent.h"

namespace rt {

class ButtonSkin;

class Button : public UIComponent
{
    Q_OBJECT
public:
    explicit Button(QGraphicsItem* parent = nullptr);
    explicit Button(const QString& label, QGraphicsItem* parent = nullptr);
    ~Button() override;

    const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    QGraphicsItem* icon() const { return m_icon; }
    // Takes the icon as a child (the previous one is destroyed); null removes it.
    void setIcon(QGraphicsItem* icon);
    ButtonSkin* skin() const { return m_skin; }
    // The skin state for the current input and enabled flags.
    virtual QString currentSkinState() const;
    bool isDown() const { return m_down; }

protected:
    void createChildren() override;
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;
    void styleChanged(const QString& name) override;
    void enabledChanged() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // A release over the button, before "click" is dispatched: toggles change state here.
    virtual void buttonReleased() {}
    void updateSkinState();

private:
    void makeSkin();
    void setDown(bool down);

    QString m_label;
    QGraphicsItem* m_icon = nullptr; // a child
    ButtonSkin* m_skin = nullptr;    // a child
    bool m_down = false;
};

} // namespace rt
