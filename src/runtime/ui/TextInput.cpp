/*
 * Hosts a Qt line edit inside the component tree and keeps no copy of its text, echo mode or
 * length limit, so getters and setters go straight to the widget. Styles reach the widget in
 * measure, before its size hint is read, and updateDisplayList then stretches it over the box the
 * layout chose. User edits and the return key come back as component events.
 */
#include "TextInput.h"

#include "StyleKeys.h"

#include "runtime/core/ErrorGuard.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>

namespace rt {

namespace {
constexpr qreal kDefaultWidthEm = 10;
} // namespace

TextInput::TextInput(QGraphicsItem* parent)
    : UIComponent(parent), m_proxy(new QGraphicsProxyWidget(this)), m_edit(new QLineEdit)
{
    m_edit->setFrame(true);
    m_proxy->setWidget(m_edit); // the proxy owns the line edit
    // textEdited fires for user edits only, so setText dispatches no CHANGE.
    QObject::connect(m_edit, &QLineEdit::textEdited, this,
                     [this] { guardCall("text input", [this] { dispatchEvent(CHANGE); }); });
    QObject::connect(m_edit, &QLineEdit::returnPressed, this,
                     [this] { guardCall("text input", [this] { dispatchEvent(ENTER); }); });
}

TextInput::~TextInput() = default;

QString TextInput::text() const
{
    return m_edit->text();
}

void TextInput::setText(const QString& text)
{
    m_edit->setText(text);
}

bool TextInput::displayAsPassword() const
{
    return m_edit->echoMode() == QLineEdit::Password;
}

void TextInput::setDisplayAsPassword(bool on)
{
    m_edit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextInput::setMaxChars(int n)
{
    // Zero or a negative count restores QLineEdit's own default limit.
    m_edit->setMaxLength(n > 0 ? n : 32767);
}

void TextInput::setPrompt(const QString& prompt)
{
    m_edit->setPlaceholderText(prompt);
}

void TextInput::setFocus()
{
    m_proxy->setFocus();
    m_edit->setFocus();
}

bool TextInput::hasInputFocus() const
{
    return m_proxy->hasFocus();
}

void TextInput::measure()
{
    const ComputedStyle& s = computedStyle();
    m_edit->setFont(s.font());
    QPalette pal = m_edit->palette();
    if (s.color.isValid())
        pal.setColor(QPalette::Text, s.color);
    if (const QColor bg = ComputedStyle::toColor(s.value(style::contentBackgroundColor)); bg.isValid())
        pal.setColor(QPalette::Base, bg);
    m_edit->setPalette(pal);
    const QSize hint = m_edit->sizeHint();
    // At least ten font sizes wide: a 16 px font gives 160 px. The paddings make the field itself
    // taller.
    setMeasuredSize(std::max<qreal>(hint.width(), s.fontSize * kDefaultWidthEm),
                    hint.height() + s.padding.top() + s.padding.bottom());
}

void TextInput::updateDisplayList(qreal w, qreal h)
{
    m_proxy->setGeometry(QRectF(0, 0, w, h));
}

} // namespace rt
