#include "TextInput.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/display/TextField.h"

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
    QFont f = m_edit->font();
    f.setFamilies(TextField::defaultFamilies());
    m_edit->setFont(f);
    m_proxy->setWidget(m_edit); // the proxy owns the line edit
    QObject::connect(m_edit, &QLineEdit::textEdited, this,
                     [this] { guardCall("text input", [this] { dispatchEvent(CHANGE); }); });
    QObject::connect(m_edit, &QLineEdit::returnPressed, this,
                     [this] { guardCall("text input", [this] { dispatchEvent(ENTER); }); });
}

TextInput::~TextInput() = default;

QStringList TextInput::typeChain() const
{
    return QStringList{QStringLiteral("TextInput")} + UIComponent::typeChain();
}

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
    const QVariant size = getStyle(QStringLiteral("fontSize"));
    QFont f = m_edit->font();
    f.setPixelSize(size.isValid() ? size.toInt() : 16);
    m_edit->setFont(f);
    const QVariant color = getStyle(QStringLiteral("color"));
    const QVariant bg = getStyle(QStringLiteral("contentBackgroundColor"));
    QPalette pal = m_edit->palette();
    if (color.isValid())
        pal.setColor(QPalette::Text, QColor::fromRgb(QRgb(color.toUInt())));
    if (bg.isValid())
        pal.setColor(QPalette::Base, QColor::fromRgb(QRgb(bg.toUInt())));
    m_edit->setPalette(pal);
    const QSize hint = m_edit->sizeHint();
    setMeasuredSize(std::max<qreal>(hint.width(), f.pixelSize() * kDefaultWidthEm), hint.height() + 8);
}

void TextInput::updateDisplayList(qreal w, qreal h)
{
    m_proxy->setGeometry(QRectF(0, 0, w, h));
}

} // namespace rt
