#pragma once
// A one-line text entry: a QLineEdit in a QGraphicsProxyWidget. Dispatches
// "change" when the user edits the text and "enter" on the Enter key.
// displayAsPassword hides the characters. Styles: the text styles,
// "contentBackgroundColor", and "paddingTop"/"paddingBottom" around the line.

#include "UIComponent.h"

class QGraphicsProxyWidget;
class QLineEdit;

namespace rt {

class TextInput : public UIComponent
{
    Q_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString ENTER = QStringLiteral("enter");

    explicit TextInput(QGraphicsItem* parent = nullptr);
    ~TextInput() override;

    QString text() const;
    void setText(const QString& text);
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool on);
    void setMaxChars(int n);
    void setPrompt(const QString& prompt);
    void setFocus();
    bool hasInputFocus() const;
    QLineEdit* lineEdit() const { return m_edit; }

protected:
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;

private:
    QGraphicsProxyWidget* m_proxy;
    QLineEdit* m_edit; // owned by the proxy
};

} // namespace rt
