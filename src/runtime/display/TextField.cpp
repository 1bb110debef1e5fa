#include "TextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <cmath>

namespace rt {

QStringList TextField::defaultFamilies()
{
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Garuda"), QStringLiteral("Loma")};
}

TextField::TextField(QGraphicsItem* parent) : Sprite(parent)
{
    m_font.setFamilies(defaultFamilies());
    m_font.setPixelSize(14);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    setMouseEnabled(false);
}

TextField::~TextField() = default;

void TextField::changed()
{
    m_cacheValid = false;
    prepareGeometryChange();
    update();
}

void TextField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    changed();
}

void TextField::setFont(const QFont& font)
{
    m_font = font;
    changed();
}

void TextField::setFontFamily(const QString& family)
{
    QStringList families = defaultFamilies();
    families.prepend(family);
    if (families == m_font.families())
        return;
    m_font.setFamilies(families);
    changed();
}

void TextField::setFontSize(qreal px)
{
    const int size = std::max(1, int(std::lround(px)));
    if (size == m_font.pixelSize())
        return;
    m_font.setPixelSize(size);
    changed();
}

void TextField::setBold(bool bold)
{
    if (bold == m_font.bold())
        return;
    m_font.setBold(bold);
    changed();
}

void TextField::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TextField::setAlignment(Qt::Alignment align)
{
    m_align = align;
    update();
}

void TextField::setWordWrap(bool on)
{
    if (on == m_wrap)
        return;
    m_wrap = on;
    changed();
}

void TextField::setLineHeight(qreal factor)
{
    m_lineHeight = factor;
    changed();
}

void TextField::setPadding(qreal px)
{
    m_padding = px;
    changed();
}

void TextField::setBox(const QSizeF& size)
{
    if (size == m_box)
        return;
    m_box = size;
    changed();
}

const std::vector<TextField::Line>& TextField::layoutLines(qreal maxWidth) const
{
    // boundingRect asks for the size often; lay the text out once per change.
    if (m_cacheValid && m_cacheWidth == maxWidth)
        return m_cacheLines;
    m_cacheLines = computeLines(maxWidth);
    m_cacheWidth = maxWidth;
    m_cacheValid = true;
    return m_cacheLines;
}

std::vector<TextField::Line> TextField::computeLines(qreal maxWidth) const
{
    QFontMetricsF fm(m_font);
    std::vector<Line> lines;
    const QStringList paragraphs = m_text.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        if (!m_wrap || maxWidth <= 0) {
            lines.push_back({para, fm.horizontalAdvance(para)});
            continue;
        }
        // Break at word boundaries (Thai and Chinese too) where the line would overflow.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, para);
        int start = 0;
        int lastBreak = -1;
        int pos = 0;
        while ((pos = finder.toNextBoundary()) != -1) {
            const QString candidate = para.mid(start, pos - start);
            if (fm.horizontalAdvance(candidate.trimmed()) > maxWidth && lastBreak > start) {
                const QString line = para.mid(start, lastBreak - start).trimmed();
                lines.push_back({line, fm.horizontalAdvance(line)});
                start = lastBreak;
            }
            lastBreak = pos;
        }
        const QString rest = para.mid(start).trimmed();
        lines.push_back({rest, fm.horizontalAdvance(rest)});
    }
    return lines;
}

QSizeF TextField::textSize() const
{
    QFontMetricsF fm(m_font);
    const qreal inner = m_box.isEmpty() ? -1 : m_box.width() - 2 * m_padding;
    const auto& lines = layoutLines(inner);
    qreal w = 0;
    for (const Line& l : lines)
        w = std::max(w, l.width);
    const qreal h = fm.height() + (lines.size() - 1) * fm.lineSpacing() * m_lineHeight;
    return {std::ceil(w + 2 * m_padding), std::ceil(h + 2 * m_padding)};
}

QRectF TextField::ownBounds() const
{
    return QRectF(QPointF(0, 0), m_box.isEmpty() ? textSize() : m_box);
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_text.isEmpty())
        return;
    const QRectF box = ownBounds().adjusted(m_padding, m_padding, -m_padding, -m_padding);
    QFontMetricsF fm(m_font);
    const auto lines = layoutLines(m_box.isEmpty() ? -1 : box.width());
    const qreal step = fm.lineSpacing() * m_lineHeight;
    const qreal total = fm.height() + (lines.size() - 1) * step;
    qreal y = box.top();
    if (m_align & Qt::AlignVCenter)
        y = box.top() + (box.height() - total) / 2;
    else if (m_align & Qt::AlignBottom)
        y = box.bottom() - total;
    painter->save();
    if (!m_box.isEmpty())
        painter->setClipRect(ownBounds());
    painter->setFont(m_font);
    painter->setPen(m_color);
    painter->setRenderHint(QPainter::TextAntialiasing);
    for (const Line& l : lines) {
        qreal x = box.left();
        if (m_align & Qt::AlignHCenter)
            x = box.left() + (box.width() - l.width) / 2;
        else if (m_align & Qt::AlignRight)
            x = box.right() - l.width;
        painter->drawText(QPointF(x, y + fm.ascent()), l.text);
        y += step;
    }
    painter->restore();
}

} // namespace rt
