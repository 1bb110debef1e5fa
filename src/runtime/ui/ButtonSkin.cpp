#include "ButtonSkin.h"

#include "Button.h"

#include "runtime/display/TextField.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace rt {

ButtonSkin::ButtonSkin(QGraphicsItem* parent) : UIComponent(parent)
{
    setAcceptedMouseButtons(Qt::NoButton); // the host takes the touches
}

ButtonSkin::~ButtonSkin() = default;

QStringList ButtonSkin::typeChain() const
{
    return QStringList{QStringLiteral("ButtonSkin")} + UIComponent::typeChain();
}

void ButtonSkin::setHostComponent(Button* host)
{
    m_host = host;
    hostContentChanged();
}

void ButtonSkin::createChildren()
{
    // The default paddings are for DPI class 160; scale them to the stage's class.
    if (const int dpi = applicationDPI(); dpi > 0 && scaleLayoutToDpi) {
        scaleLayoutToDpi = false;
        const qreal k = dpi / 160.0;
        layoutGap = int(std::lround(layoutGap * k));
        layoutPaddingLeft = int(std::lround(layoutPaddingLeft * k));
        layoutPaddingRight = int(std::lround(layoutPaddingRight * k));
        layoutPaddingTop = int(std::lround(layoutPaddingTop * k));
        layoutPaddingBottom = int(std::lround(layoutPaddingBottom * k));
    }
    m_label = new TextField(this);
    m_label->setObjectName(QStringLiteral("labelDisplay"));
    hostContentChanged();
}

void ButtonSkin::hostContentChanged()
{
    if (m_label && m_host)
        m_label->setText(m_host->label());
    QGraphicsItem* icon = m_host ? m_host->icon() : nullptr;
    if (icon != m_icon) {
        m_icon = icon;
        // The host owns the icon; the skin only shows it.
        if (m_icon) {
            m_icon->setParentItem(this);
            m_icon->setAcceptedMouseButtons(Qt::NoButton);
        }
    }
    invalidateSize();
    invalidateDisplayList();
}

void ButtonSkin::setCurrentState(const QString& state)
{
    if (state == m_state)
        return;
    m_state = state;
    setOpacity(m_state.startsWith(QLatin1String("disabled")) ? 0.5 : 1.0);
    commitCurrentState();
    invalidateDisplayList();
}

void ButtonSkin::applyTextStyles()
{
    if (!m_label)
        return;
    const QVariant color = getStyle(QStringLiteral("color"));
    // White on the default dark chrome until a style says otherwise.
    m_label->setColor(color.isValid() ? QColor::fromRgb(QRgb(color.toUInt())) : QColor(Qt::white));
    const QVariant size = getStyle(QStringLiteral("fontSize"));
    m_label->setFontSize(size.isValid() ? size.toReal() : 14);
    m_label->setBold(getStyle(QStringLiteral("fontWeight")).toString() == QLatin1String("bold"));
    const QString family = getStyle(QStringLiteral("fontFamily")).toString();
    if (!family.isEmpty())
        m_label->setFontFamily(family);
}

void ButtonSkin::measure()
{
    applyTextStyles();
    const bool hasText = m_label && !m_label->text().isEmpty();
    const QSizeF label = hasText || !m_icon ? (m_label ? m_label->textSize() : QSizeF()) : QSizeF();
    const QSizeF icon = m_icon ? m_icon->boundingRect().size() : QSizeF();
    const bool horizontal = [&] {
        const QString p = getStyle(QStringLiteral("iconPlacement")).toString();
        return p.isEmpty() || p == QLatin1String("left") || p == QLatin1String("right");
    }();
    const qreal gap = hasText && m_icon ? layoutGap : 0;
    qreal w, h;
    if (horizontal) {
        w = label.width() + icon.width() + gap;
        h = std::max(label.height(), icon.height());
    } else {
        w = std::max(label.width(), icon.width());
        h = label.height() + icon.height() + gap;
    }
    setMeasuredSize(std::max(measuredDefaultWidth, w + layoutPaddingLeft + layoutPaddingRight),
                    std::max(measuredDefaultHeight, h + layoutPaddingTop + layoutPaddingBottom));
}

void ButtonSkin::updateDisplayList(qreal w, qreal h)
{
    applyTextStyles();
    layoutContents(w, h);
}

void ButtonSkin::layoutContents(qreal w, qreal h)
{
    if (!m_label)
        return;
    const QString placement = getStyle(QStringLiteral("iconPlacement")).toString();
    const bool horizontal =
        placement.isEmpty() || placement == QLatin1String("left") || placement == QLatin1String("right");
    const bool iconFirst = placement != QLatin1String("right") && placement != QLatin1String("bottom");
    const QSizeF text = m_label->text().isEmpty() ? QSizeF() : m_label->textSize();
    const QSizeF icon = m_icon ? m_icon->boundingRect().size() : QSizeF();
    const qreal gap = !m_label->text().isEmpty() && m_icon ? layoutGap : 0;
    const qreal innerW = w - layoutPaddingLeft - layoutPaddingRight;
    const qreal innerH = h - layoutPaddingTop - layoutPaddingBottom;
    // The label gets what the icon leaves; its own clipping handles a text that does not fit.
    const qreal labelW = std::min(text.width(), std::max<qreal>(0, horizontal ? innerW - icon.width() - gap : innerW));
    const QSizeF labelSize(labelW, text.height());
    // Icon and label follow each other along the main axis, centred across it.
    qreal cursor = horizontal ? layoutPaddingLeft + (innerW - (labelW + icon.width() + gap)) / 2
                              : layoutPaddingTop + (innerH - (text.height() + icon.height() + gap)) / 2;
    auto place = [&](QGraphicsItem* item, QSizeF s) {
        if (horizontal) {
            item->setPos(std::round(cursor), std::round(layoutPaddingTop + (innerH - s.height()) / 2));
            cursor += s.width() + gap;
        } else {
            item->setPos(std::round(layoutPaddingLeft + (innerW - s.width()) / 2), std::round(cursor));
            cursor += s.height() + gap;
        }
    };
    m_label->setBox(labelSize);
    if (m_icon && iconFirst)
        place(m_icon, icon);
    place(m_label, labelSize);
    if (m_icon && !iconFirst)
        place(m_icon, icon);
}

void ButtonSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawBackground(painter, width(), height());
}

void ButtonSkin::drawBackground(QPainter* painter, qreal w, qreal h)
{
    const QVariant chrome = getStyle(QStringLiteral("chromeColor"));
    const QColor base = chrome.isValid() ? QColor::fromRgb(QRgb(chrome.toUInt())) : QColor(0x48, 0x4c, 0x56);
    const bool down = m_state.startsWith(QLatin1String("down"));
    const qreal radius = std::max<qreal>(4, h / 8);
    QLinearGradient g(0, 0, 0, h);
    if (down) {
        g.setColorAt(0, base.darker(150));
        g.setColorAt(1, base.darker(115));
    } else {
        g.setColorAt(0, base.lighter(135));
        g.setColorAt(1, base);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(base.darker(170), 1));
    painter->setBrush(g);
    painter->drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    if (m_state.endsWith(QLatin1String("Selected"))) {
        painter->setPen(QPen(QColor(0x44, 0x66, 0xb7), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(2, 2, w - 4, h - 4), radius, radius);
    }
    painter->restore();
}

} // namespace rt
