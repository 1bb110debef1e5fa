#pragma once
// A plain-text label. Styles: "color", "fontSize" (px), "fontWeight" ("bold"),
// "fontFamily", "textAlign" ("left", "center", "right"), "leastFontShare".
// Measured, it takes the width of its longest line; laid out at a narrower
// width (percentWidth, an explicit width, a maximum) it wraps there between
// words, and tells its layout its height for that width, so the container
// around it is sized in the same pass. Where a word is wider than the label the
// text is drawn smaller, down to leastFontShare of its size, before the word is
// broken. A label without any width of its own is one line of text (a title):
// laid out narrower than that line, it is drawn smaller first, down to the same
// share, and wraps between words only when even that does not fit.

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

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    TextField* textDisplay() const { return m_field; }

protected:
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;

private:
    void applyStyles();
    QString m_text;
    TextField* m_field; // a child
};

} // namespace rt
