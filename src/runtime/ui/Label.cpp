#include "Label.h"

#include "runtime/display/TextField.h"

namespace rt {

Label::Label(QGraphicsItem* parent) : Label(QString(), parent) {}

Label::Label(const QString& text, QGraphicsItem* parent)
    : UIComponent(parent), m_text(text), m_field(new TextField(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_field->setText(text);
}

Label::~Label() = default;

QStringList Label::typeChain() const
{
    return QStringList{QStringLiteral("Label")} + UIComponent::typeChain();
}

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
    const QVariant color = getStyle(QStringLiteral("color"));
    m_field->setColor(color.isValid() ? QColor::fromRgb(QRgb(color.toUInt())) : QColor(Qt::black));
    const QVariant size = getStyle(QStringLiteral("fontSize"));
    m_field->setFontSize(size.isValid() ? size.toReal() : 14);
    m_field->setBold(getStyle(QStringLiteral("fontWeight")).toString() == QLatin1String("bold"));
    const QString family = getStyle(QStringLiteral("fontFamily")).toString();
    if (!family.isEmpty())
        m_field->setFontFamily(family);
    const QString align = getStyle(QStringLiteral("textAlign")).toString();
    Qt::Alignment h = Qt::AlignLeft;
    if (align == QLatin1String("center"))
        h = Qt::AlignHCenter;
    else if (align == QLatin1String("right"))
        h = Qt::AlignRight;
    m_field->setAlignment(h | Qt::AlignTop);
    m_field->setWordWrap(true);
}

void Label::measure()
{
    applyStyles();
    m_field->setBox(std::isnan(explicitWidth()) ? QSizeF() : QSizeF(explicitWidth(), 1));
    const QSizeF s = m_field->textSize();
    setMeasuredSize(s.width(), s.height());
}

void Label::updateDisplayList(qreal w, qreal h)
{
    applyStyles();
    m_field->setBox(QSizeF(w, 1));
    const qreal needed = m_field->textSize().height();
    m_field->setBox(QSizeF(w, std::max(h, needed)));
    // Wrapped at a width narrower than measured: ask the parent for the new height.
    if (std::isnan(explicitHeight()) && std::abs(needed - measuredHeight()) > 0.5 &&
        std::isnan(percentHeight())) {
        setMeasuredSize(measuredWidth(), needed);
        if (auto* p = parentComponent()) {
            p->invalidateSize();
            p->invalidateDisplayList();
        }
    }
}

} // namespace rt
