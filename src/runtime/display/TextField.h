#pragma once
// A plain-text display item: the text is never read as HTML. Font family, pixel
// size, weight, colour, alignment and wrapping are set directly. With a fixed
// box (setBox) the text is laid out and clipped inside it; without one the item
// takes the size of its text. `wordWrap` breaks lines at the box width (between
// words, and inside a word longer than the box); without it lines break only at
// the text's own line breaks. A boxed field with a smallest font size draws a
// text that does not fit its box smaller, down to that size, instead of cutting
// it. A field with a least font share draws a text smaller, down to that share
// of its size, rather than break a line inside a word or run past its box's
// sides; only below that share does it break the word or cut the line. Lines
// are laid out once per text, font and width.

#include "Sprite.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextOption>

#include <memory>
#include <vector>

class QTextLayout;

namespace rt {

class TextField : public Sprite
{
    Q_OBJECT
public:
    enum { Type = UserType + 3 };
    // Families tried in order, so Chinese and Thai texts find their glyphs.
    static QStringList defaultFamilies();

    explicit TextField(QGraphicsItem* parent = nullptr);
    ~TextField() override;
    int type() const override { return Type; }

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    void setFontFamily(const QString& family);
    void setFontSize(qreal px);
    void setBold(bool bold);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    Qt::Alignment alignment() const { return m_align; }
    void setAlignment(Qt::Alignment align);
    bool wordWrap() const { return m_wrap; }
    void setWordWrap(bool on);
    // Line height as a multiple of the font's own line spacing (1 = the font's).
    void setLineHeight(qreal factor);
    // Inset of the text inside its box, on every side.
    void setPadding(qreal px);

    // A fixed box; an empty size returns to sizing by the text.
    void setBox(const QSizeF& size);
    QSizeF box() const { return m_box; }
    // With a box: the smallest pixel size a text that does not fit is shrunk to (0: never shrunk).
    void setMinFontSize(qreal px);
    // The least share of the set size the text is drawn at rather than be broken inside a word
    // (wrapping) or run past its box's sides (on one line): it is drawn smaller, one pixel at a
    // time, while either would happen, never below this share. 1 (the default) keeps the set size.
    void setLeastFontShare(qreal share);
    qreal leastFontShare() const { return m_leastShare; }
    // The smallest pixel size share leaves of px.
    static int leastFontPx(int px, qreal share);
    // With a least share and wrapping: a text that fits its width on one line at some size down
    // to the least is drawn on that one line at that size (a title); only a longer one wraps,
    // at the set size, between its words.
    void setShrinkBeforeWrap(bool on);
    // The font the text is drawn with: the set font, or smaller to fit the box.
    QFont shownFont() const;
    // The size the text needs: at the box width when wrapping, else unbounded.
    QSizeF textSize() const;
    // The size the text needs when wrapped at width (unbounded when width <= 0 or not wrapping).
    QSizeF textSizeForWidth(qreal width) const;
    // The text of each line as drawn (in its box, else unbounded), trailing blanks included.
    QStringList shownLines() const;
    // Where the lines are drawn in the item, before the box clips them: from the left end of
    // the leftmost to the right end of the rightmost, from the top of the first line's ink to
    // the bottom of the last's. Empty for an empty text.
    QRectF shownTextRect() const;
    // The width in font of the widest part of text that a line is not broken inside while
    // there is room: a word, or a character of a script written without blanks.
    static qreal widestWord(const QString& text, const QFont& font);

protected:
    QRectF ownBounds() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Line
    {
        int start;
        int length;
        qreal width;
    };
    // Where the lines of the box go: the box inside the padding, the top of the first line's
    // ink, the step from line to line and the height of all of them.
    struct Placement
    {
        QRectF box;
        qreal top = 0;
        qreal step = 0;
        qreal height = 0;
    };
    Placement placement() const;
    qreal lineLeft(const Line& line, const QRectF& box) const;
    // The lines at maxWidth (<= 0: unbounded), laid out again only when text, font or width change.
    const std::vector<Line>& layoutLines(qreal maxWidth) const;
    // Lays the lines out at width (<= 0: unbounded) in the largest font down to the least share
    // with which no line is broken inside a word (wrapping) or wider than fitWidth (on one line).
    void fitToShare(qreal width, qreal fitWidth) const;
    bool breaksInsideWord() const;
    // Some line ends where the text has no line break of its own.
    bool wrapped() const;
    void breakLines(qreal width) const;
    bool linesFitBox() const;
    // How far the glyphs reach above the first line's and below the last line's font box: marks
    // stacked high by a fallback font (Thai) must not be cut off.
    void measureInk() const;
    // Text, font or wrapping changed: the sizes fitted before no longer hold.
    void changed();
    // Only where the lines go changed.
    void relayout();

    mutable qreal m_inkAbove = 0;
    mutable qreal m_inkBelow = 0;
    QString m_text;
    QFont m_font;
    int m_minFontPx = 0;
    qreal m_leastShare = 1;
    bool m_shrinkBeforeWrap = false;
    // The pixel size the least share gave at each width it was fitted to.
    mutable QHash<qreal, int> m_fitPx;
    // m_font, or the smaller size the box needs; what the layout is shaped with.
    mutable QFont m_fitFont;
    QColor m_color = Qt::black;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignTop;
    bool m_wrap = false;
    qreal m_lineHeight = 1.0;
    qreal m_padding = 0;
    QSizeF m_box;
    // Shaped once per text and font; only the line breaking runs again for another width.
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable bool m_linesValid = false;
    mutable qreal m_linesWidth = 0;
    mutable std::vector<Line> m_lines;
};

} // namespace rt
