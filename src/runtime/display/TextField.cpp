#include "TextField.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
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
    m_linesValid = false;
    prepareGeometryChange();
    update();
}

void TextField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_layout.reset();
    changed();
}

void TextField::setFont(const QFont& font)
{
    m_font = font;
    m_layout.reset();
    changed();
}

void TextField::setFontFamily(const QString& family)
{
    QStringList families = defaultFamilies();
    if (!family.isEmpty())
        families.prepend(family);
    if (families == m_font.families())
        return;
    m_font.setFamilies(families);
    m_layout.reset();
    changed();
}

void TextField::setFontSize(qreal px)
{
    const int size = std::max(1, int(std::lround(px)));
    if (size == m_font.pixelSize())
        return;
    m_font.setPixelSize(size);
    m_layout.reset();
    changed();
}

void TextField::setBold(bool bold)
{
    if (bold == m_font.bold())
        return;
    m_font.setBold(bold);
    m_layout.reset();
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

void TextField::setMinFontSize(qreal px)
{
    const int size = std::max(0, int(std::lround(px)));
    if (size == m_minFontPx)
        return;
    m_minFontPx = size;
    changed();
}

QFont TextField::shownFont() const
{
    layoutLines(m_box.isEmpty() ? -1 : std::max<qreal>(1, m_box.width() - 2 * m_padding));
    return m_fitFont;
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
    const bool wrap = m_wrap && maxWidth > 0;
    const qreal width = wrap ? maxWidth : -1;
    if (m_linesValid && m_linesWidth == width)
        return m_lines;
    m_fitFont = m_font;
    breakLines(width);
    // Only the box's own lines are shrunk: measuring at another width keeps the set font.
    const bool boxLines = !m_wrap || (wrap && maxWidth == std::max<qreal>(1, m_box.width() - 2 * m_padding));
    if (m_minFontPx > 0 && !m_box.isEmpty() && boxLines) {
        while (!linesFitBox() && m_fitFont.pixelSize() > m_minFontPx) {
            m_fitFont.setPixelSize(m_fitFont.pixelSize() - 1);
            breakLines(width);
        }
    }
    m_linesWidth = width;
    m_linesValid = true;
    return m_lines;
}

void TextField::breakLines(qreal width) const
{
    if (!m_layout || m_layout->font() != m_fitFont) {
        // The text's own line breaks become forced breaks of the one layout.
        QString text = m_text;
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        m_layout = std::make_unique<QTextLayout>(text, m_fitFont);
        QTextOption option;
        // Between words where possible; a word longer than the line (a URL) is broken inside.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout->setTextOption(option);
    }
    constexpr qreal kUnbounded = 1e9;
    m_lines.clear();
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width > 0 ? width : kUnbounded);
        m_lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    m_layout->endLayout();
    if (m_lines.empty())
        m_lines.push_back({0, 0, 0});
    measureInk();
}

bool TextField::linesFitBox() const
{
    const QSizeF inner = m_box - QSizeF(2 * m_padding, 2 * m_padding);
    const QFontMetricsF fm(m_fitFont);
    const qreal h =
        m_inkAbove + fm.height() + qreal(m_lines.size() - 1) * fm.lineSpacing() * m_lineHeight + m_inkBelow;
    return h <= inner.height() && std::all_of(m_lines.cbegin(), m_lines.cend(),
                                              [&](const Line& l) { return l.width <= inner.width(); });
}

void TextField::measureInk() const
{
    m_inkAbove = 0;
    m_inkBelow = 0;
    const int n = m_layout->lineCount();
    // Only combining marks stack beyond a font's box; a text without any costs nothing more.
    if (n == 0 || std::none_of(m_text.cbegin(), m_text.cend(), [](QChar c) { return c.isMark(); }))
        return;
    QFontMetricsF fm(m_fitFont);
    // Glyph boxes relative to each line's baseline, as the lines are drawn (font ascent apart).
    auto reach = [](const QTextLine& line, bool up) {
        qreal most = 0;
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const QRectF ink =
                    font.boundingRect(glyphs[i]).translated(0, positions[i].y() - line.y() - line.ascent());
                most = std::max(most, up ? -ink.top() : ink.bottom());
            }
        }
        return most;
    };
    m_inkAbove = std::max<qreal>(0, std::ceil(reach(m_layout->lineAt(0), true) - fm.ascent()));
    m_inkBelow = std::max<qreal>(0, std::ceil(reach(m_layout->lineAt(n - 1), false) - fm.descent()));
}

QSizeF TextField::textSizeForWidth(qreal width) const
{
    const qreal inner = width > 0 ? std::max<qreal>(1, width - 2 * m_padding) : -1;
    const auto& lines = layoutLines(inner);
    QFontMetricsF fm(m_fitFont);
    qreal w = 0;
    for (const Line& l : lines)
        w = std::max(w, l.width);
    const qreal h =
        m_inkAbove + fm.height() + qreal(lines.size() - 1) * fm.lineSpacing() * m_lineHeight + m_inkBelow;
    return {std::ceil(w + 2 * m_padding), std::ceil(h + 2 * m_padding)};
}

QStringList TextField::shownLines() const
{
    QStringList out;
    for (const Line& l :
         layoutLines(m_box.isEmpty() ? -1 : std::max<qreal>(1, m_box.width() - 2 * m_padding)))
        out << m_text.mid(l.start, l.length);
    return out;
}

qreal TextField::widestWord(const QString& text, const QFont& font)
{
    const QFontMetricsF fm(font);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qreal widest = 0;
    int start = 0;
    for (int pos = breaks.toNextBoundary(); pos != -1; pos = breaks.toNextBoundary()) {
        widest = std::max(widest, fm.horizontalAdvance(text.mid(start, pos - start).trimmed()));
        start = pos;
    }
    return widest;
}

QSizeF TextField::textSize() const
{
    return textSizeForWidth(m_box.isEmpty() ? -1 : m_box.width());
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
    const auto& lines = layoutLines(m_box.isEmpty() ? -1 : box.width());
    QFontMetricsF fm(m_fitFont);
    const qreal step = fm.lineSpacing() * m_lineHeight;
    const qreal total = m_inkAbove + fm.height() + qreal(lines.size() - 1) * step + m_inkBelow;
    qreal y = box.top();
    if (m_align & Qt::AlignVCenter)
        y = box.top() + (box.height() - total) / 2;
    else if (m_align & Qt::AlignBottom)
        y = box.bottom() - total;
    y += m_inkAbove;
    painter->save();
    // Within whatever clip the parents set (a scroller's viewport).
    if (!m_box.isEmpty())
        painter->setClipRect(ownBounds(), Qt::IntersectClip);
    painter->setFont(m_fitFont);
    painter->setPen(m_color);
    painter->setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < int(lines.size()); ++i) {
        const Line& l = lines[size_t(i)];
        qreal x = box.left();
        if (m_align & Qt::AlignHCenter)
            x = box.left() + (box.width() - l.width) / 2;
        else if (m_align & Qt::AlignRight)
            x = box.right() - l.width;
        // Each line draws its own shaped glyphs: nothing is measured or shaped again here.
        const QTextLine line = m_layout->lineAt(i);
        if (line.isValid())
            line.draw(painter, QPointF(x - line.x(), y + fm.ascent() - line.ascent() - line.y()));
        y += step;
    }
    painter->restore();
}

} // namespace rt
