#pragma once
// A plain-text label. Styles: "color" (RGB), "fontSize" (px), "fontWeight"
// ("bold"), "fontFamily", "textAlign" ("left", "center", "right"). With an
// explicit or laid-out width the text wraps at it; without one it takes the
// width of its longest line.

#include "UIComponent.h"

namespace rt {

class TextField;

class Label : public UIComponent
{
    Q_OBJECT
public:
    explicit Label(QGraphicsItem* parent = nullptr);
    explicit Label(const QString& text, QGraphicsItem* parent = nullptr);
    ~Label() override;
    QStringList typeChain() const override;

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    TextField* textDisplay() const { return m_field; }

protected:
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;

private:
    void applyStyles();
    QString m_text;
    TextField* m_field;
};

} // namespace rt
