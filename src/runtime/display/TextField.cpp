/*
 * Lays plain text out into lines, shrinks the font where asked and draws the result. Setters that
 * affect the lines only mark them stale; the next query or paint goes through layoutLines(), which
 * picks a font with fitToShare(), breaks the text with breakLines() and may shrink further to fit
 * the box. m_fitFont, m_lines, m_layout and the ink reaches together describe the latest layout
 * only, so a method must call layoutLines() before it reads them. Measuring at another width
 * replaces that layout, and the next paint builds the box's own again.
 */
#include "TextField.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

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
    m_fitPx.clear();
    relayout();
}

void TextField::relayout()
{
    // Nothing is laid out here, so several setters in a row cost one layout at the next query or
    // paint.
    m_linesValid = false;
    prepareGeometryChange();
    update();
}

void TextField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // breakLines() compares only the font of an existing layout, so without this reset it would go
    // on using the old text.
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
    // The defaults stay behind the chosen family as fallbacks; an empty name leaves the defaults
    // alone.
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
    // Rounded to whole pixels and at least 1: 13.6 gives 14 and 0.2 gives 1.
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
    // The sizes in m_fitPx depend on line widths, not heights, so they stay valid; only the fit to
    // the box height has to run again.
    relayout();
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
    // The share fit does not look at this minimum, so its remembered sizes can stay.
    relayout();
}

void TextField::setLeastFontShare(qreal share)
{
    share = std::clamp<qreal>(share, 0, 1);
    if (share == m_leastShare)
        return;
    m_leastShare = share;
    changed();
}

int TextField::leastFontPx(int px, qreal share)
{
    // A hair under a whole pixel is that pixel: 30 x 2/3 is 20, not 21.
    return std::max(1, int(std::ceil(px * share - 1e-6)));
}

void TextField::setShrinkBeforeWrap(bool on)
{
    if (on == m_shrinkBeforeWrap)
        return;
    m_shrinkBeforeWrap = on;
    changed();
}

QFont TextField::shownFont() const
{
    // Called for its side effect: it sets m_fitFont for the box's lines.
    layoutLines(m_box.isEmpty() ? -1 : std::max<qreal>(1, m_box.width() - 2 * m_padding));
    return m_fitFont;
}

void TextField::setBox(const QSizeF& size)
{
    if (size == m_box)
        return;
    m_box = size;
    relayout();
}

const std::vector<TextField::Line>& TextField::layoutLines(qreal maxWidth) const
{
    const bool wrap = m_wrap && maxWidth > 0;
    // Without wrapping every width becomes -1, so one set of lines answers all requests whatever
    // maxWidth was.
    const qreal width = wrap ? maxWidth : -1;
    if (m_linesValid && m_linesWidth == width)
        return m_lines;
    const qreal boxWidth = std::max<qreal>(1, m_box.width() - 2 * m_padding);
    m_fitFont = m_font;
    // Wrapped, a text fits the width it is wrapped at; on one line, its box; measured unbounded,
    // anything.
    fitToShare(width, m_wrap ? width : m_box.isEmpty() ? -1 : boxWidth);
    // Only the box's own lines are shrunk: measuring at another width keeps the set font.
    const bool boxLines = !m_wrap || (wrap && maxWidth == boxWidth);
    // This second stage starts from the size the share left and goes down a pixel at a time,
    // breaking the lines again at each size. With 14 set and a minimum of 10 it stops at 10 even
    // if the text still does not fit. If the share already went below the minimum, the loop does
    // not run.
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

void TextField::fitToShare(qreal width, qreal fitWidth) const
{
    const int ownPx = m_font.pixelSize();
    if (m_leastShare >= 1 || fitWidth <= 0 || ownPx <= 0) {
        breakLines(width);
        return;
    }
    // The final size is known for this width, so the search is skipped and the lines are broken
    // once.
    if (auto known = m_fitPx.constFind(fitWidth); known != m_fitPx.constEnd()) {
        m_fitFont.setPixelSize(*known);
        breakLines(width);
        return;
    }
    const int least = leastFontPx(ownPx, m_leastShare);
    auto shrinkUntil = [&](auto fits) {
        // Each search starts over at the set size, and the lines must be broken before the test
        // because fits() reads m_lines.
        m_fitFont.setPixelSize(ownPx);
        breakLines(width);
        while (!fits() && m_fitFont.pixelSize() > least) {
            m_fitFont.setPixelSize(m_fitFont.pixelSize() - 1);
            breakLines(width);
        }
        return fits();
    };
    const bool wrapping = width > 0;
    // With 30 set and a share of 2/3 this tries 30 down to 20 for a single line. If the text still
    // wraps at 20, the second search below starts again from 30 and only avoids breaks inside
    // words.
    const bool oneLine = wrapping && m_shrinkBeforeWrap && shrinkUntil([this] { return !wrapped(); });
    if (!oneLine)
        shrinkUntil([&] {
            return wrapping ? !breaksInsideWord()
                            : std::all_of(m_lines.cbegin(), m_lines.cend(),
                                          [&](const Line& l) { return l.width <= fitWidth; });
        });
    // A field resized over and over (an animation) keeps only its latest widths.
    constexpr qsizetype kFittedWidths = 8;
    if (m_fitPx.size() >= kFittedWidths)
        m_fitPx.clear();
    // Also stored when the least size was reached without a fit, so a hopeless text is not
    // searched again at this width.
    m_fitPx.insert(fitWidth, m_fitFont.pixelSize());
}

bool TextField::breaksInsideWord() const
{
    if (m_lines.size() < 2)
        return false;
    // The same line breaking the layout uses: between words, and in Thai where the dictionary
    // allows.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, m_layout->text());
    // The last line ends with the text, so only the ends before it can cut a word.
    for (size_t i = 0; i + 1 < m_lines.size(); ++i) {
        breaks.setPosition(m_lines[i].start + m_lines[i].length);
        if (!breaks.isAtBoundary())
            return true;
    }
    return false;
}

bool TextField::wrapped() const
{
    const QString text = m_layout->text();
    for (size_t i = 0; i + 1 < m_lines.size(); ++i) {
        const int end = m_lines[i].start + m_lines[i].length;
        // breakLines() has turned line feeds into LineSeparator, and a line's length includes it.
        // For "ab\ncd" on two lines the first ends at 3 and character 2 is the separator, so the
        // text does not count as wrapped.
        if (end <= 0 || text.at(end - 1) != QChar::LineSeparator)
            return true;
    }
    return false;
}

void TextField::breakLines(qreal width) const
{
    if (!m_layout || m_layout->font() != m_fitFont) {
        // The text's own line breaks become forced breaks of the one layout.
        QString text = m_text;
        // One character replaces one character, so line offsets in the layout are valid in m_text
        // too; shownLines() relies on that.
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
    // Callers compute size() - 1 on an unsigned count, so there must be at least one line.
    if (m_lines.empty())
        m_lines.push_back({0, 0, 0});
    // Must follow endLayout() and run for each font tried, since linesFitBox() adds these reaches
    // to the height.
    measureInk();
}

bool TextField::linesFitBox() const
{
    const QSizeF inner = m_box - QSizeF(2 * m_padding, 2 * m_padding);
    const QFontMetricsF fm(m_fitFont);
    // One font height plus a step for each further line: height 16, spacing 18, factor 1.5 and 3
    // lines give 16 + 2 x 27 = 70, plus the ink reaches. textSizeForWidth() and placement() use
    // the same sum, and the three must stay in step or measured and drawn text differ.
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
                // The shift makes y = 0 the baseline, so ink above it has a negative top and reach
                // upwards is -ink.top().
                const QRectF ink =
                    font.boundingRect(glyphs[i]).translated(0, positions[i].y() - line.y() - line.ascent());
                most = std::max(most, up ? -ink.top() : ink.bottom());
            }
        }
        return most;
    };
    // Only what exceeds the font's own ascent counts, rounded up: a reach of 18.3 over an ascent
    // of 13 adds 6. The first line decides the top and the last line the bottom; marks between
    // inner lines add nothing.
    m_inkAbove = std::max<qreal>(0, std::ceil(reach(m_layout->lineAt(0), true) - fm.ascent()));
    m_inkBelow = std::max<qreal>(0, std::ceil(reach(m_layout->lineAt(n - 1), false) - fm.descent()));
}

QSizeF TextField::textSizeForWidth(qreal width) const
{
    // width includes the padding: 100 with a padding of 5 breaks lines at 90.
    const qreal inner = width > 0 ? std::max<qreal>(1, width - 2 * m_padding) : -1;
    const auto& lines = layoutLines(inner);
    // Taken after layoutLines(), which may have changed m_fitFont.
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
        // Each piece runs up to the next break and carries its trailing blank, which trimmed()
        // drops so that it does not widen the word.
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

TextField::Placement TextField::placement() const
{
    Placement out;
    // Without a box, ownBounds() is the text's own size, so taking the padding off leaves room for
    // just the lines.
    out.box = ownBounds().adjusted(m_padding, m_padding, -m_padding, -m_padding);
    const auto& lines = layoutLines(m_box.isEmpty() ? -1 : out.box.width());
    const QFontMetricsF fm(m_fitFont);
    out.step = fm.lineSpacing() * m_lineHeight;
    out.height = m_inkAbove + fm.height() + qreal(lines.size() - 1) * out.step + m_inkBelow;
    out.top = out.box.top();
    if (m_align & Qt::AlignVCenter)
        out.top = out.box.top() + (out.box.height() - out.height) / 2;
    else if (m_align & Qt::AlignBottom)
        out.top = out.box.bottom() - out.height;
    return out;
}

qreal TextField::lineLeft(const Line& line, const QRectF& box) const
{
    if (m_align & Qt::AlignHCenter)
        return box.left() + (box.width() - line.width) / 2;
    if (m_align & Qt::AlignRight)
        return box.right() - line.width;
    return box.left();
}

QRectF TextField::shownTextRect() const
{
    if (m_text.isEmpty())
        return {};
    // Must come before the loop: it lays out the box's lines, which m_lines then holds.
    const Placement at = placement();
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const Line& l : m_lines) {
        left = std::min(left, lineLeft(l, at.box));
        right = std::max(right, lineLeft(l, at.box) + l.width);
    }
    return QRectF(left, at.top, right - left, at.height);
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_text.isEmpty())
        return;
    // Brings m_lines, m_layout and m_fitFont to the box's width, whatever was measured last.
    const Placement at = placement();
    const QFontMetricsF fm(m_fitFont);
    // The first line's font box starts below the ink that rises above it.
    qreal y = at.top + m_inkAbove;
    painter->save();
    // Within whatever clip the parents set (a scroller's viewport).
    if (!m_box.isEmpty())
        painter->setClipRect(ownBounds(), Qt::IntersectClip);
    painter->setFont(m_fitFont);
    painter->setPen(m_color);
    painter->setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const qreal x = lineLeft(m_lines[size_t(i)], at.box);
        // Each line draws its own shaped glyphs: nothing is measured or shaped again here.
        const QTextLine line = m_layout->lineAt(i);
        if (line.isValid())
            line.draw(painter, QPointF(x - line.x(), y + fm.ascent() - line.ascent() - line.y()));
        y += at.step;
    }
    painter->restore();
}

} // namespace rt
