#pragma once
// A picture in a dialog's layout: shows one symbol (a clip made from its class)
// and measures as the symbol's own size. Stretched, the symbol fills the
// component's whole box without keeping its proportions (the message box's
// button bar); otherwise it stays at its own size at the top-left. Takes no
// touches.

#include "runtime/ui/UIComponent.h"

#include <functional>

namespace rt {
class Sprite;
}

class SymbolImage : public rt::UIComponent
{
    Q_OBJECT
public:
    // Makes the symbol shown; null shows nothing.
    using SymbolClass = std::function<rt::Sprite*()>;

    explicit SymbolImage(QGraphicsItem* parent = nullptr);
    ~SymbolImage() override;

    // Replaces the symbol by a new one of this class.
    void setSource(const SymbolClass& source);
    rt::Sprite* content() const { return m_content; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);

protected:
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;

private:
    rt::Sprite* m_content = nullptr; // a child
    QSizeF m_natural;
    bool m_stretch = false;
};
