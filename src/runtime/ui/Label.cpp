/*
 * Shows a text through one TextField child that exists from construction on, so no method checks
 * it for null. measure and updateDisplayList put the styles on the field before asking for text
 * sizes, which depend on the font.
 */
#include "Label.h"

#include "runtime/display/TextField.h"

namespace rt {

Label::Label(QGraphicsItem* parent) : Label(QString(), parent) {}

Label::Label(const QString& text, QGraphicsItem* parent)
    : UIComponent(parent), m_text(text), m_field(new TextField(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_field->setText(text);
    m_field->setWordWrap(true);
}

Label::~Label() = default;

void Label::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_field->setText(text);
    invalidateSize();
    invalidateDisplayList();
}

void Label::applyStyles()
{
    const ComputedStyle& s = computedStyle();
    s.applyText(*m_field);
    m_field->setAlignment(s.textAlign | Qt::AlignTop);
    m_field->setLeastFontShare(s.leastFontShare);
    // Set only when nothing limits the width: no explicit width, no percent and no lowered
    // maximum.
    m_field->setShrinkBeforeWrap(std::isnan(explicitWidth()) && std::isnan(percentWidth()) &&
                                 maxWidth() >= kDefaultMaxSize);
}

void Label::measure()
{
    applyStyles();
    // An explicit width of 100 gives the height of the text at 100; otherwise the text's own width
    // is used.
    const qreal w = std::isnan(explicitWidth()) ? m_field->textSizeForWidth(-1).width() : explicitWidth();
    setMeasuredSize(w, m_field->textSizeForWidth(w).height());
}

qreal Label::measureHeightForWidth(qreal w) const
{
    return m_field->textSizeForWidth(w).height();
}

void Label::updateDisplayList(qreal w, qreal h)
{
    applyStyles();
    // A label laid out lower than its text lets the text run over rather than cut it.
    m_field->setBox(QSizeF(w, std::max(h, m_field->textSizeForWidth(w).height())));
}

} // namespace rt
