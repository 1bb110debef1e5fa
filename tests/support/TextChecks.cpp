/*
 * Compares what a text field draws with the space it was given and with the text it holds.
 * faultsOf() measures the drawn rectangle first in the field's own coordinates and then in the
 * scene, and afterwards checks the lines, using breaksInsideWords() for the breaks. shownTexts()
 * walks an item tree to find the fields worth checking. Faults come back as text, so an empty list
 * means that none was found.
 */
#include "TextChecks.h"

#include "runtime/display/TextField.h"

#include <QTextBoundaryFinder>

namespace TextChecks {

namespace {

// The name of the nearest named item at or above item, to tell a fault's text apart.
QString nameOf(const QGraphicsItem& item)
{
    for (const QGraphicsItem* p = &item; p; p = p->parentItem())
        if (const QGraphicsObject* obj = p->toGraphicsObject(); obj && !obj->objectName().isEmpty())
            return obj->objectName();
    return QStringLiteral("?");
}

QString describe(const QRectF& r)
{
    return QStringLiteral("%1..%2 x %3..%4")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

// Half a pixel of slack: a line measured to fit exactly may be drawn a hair over.
constexpr qreal kSlackPx = 0.5;

// An axis that is not asked for in along counts as inside, whatever its coordinates.
bool within(const QRectF& inner, const QRectF& outer, Qt::Orientations along)
{
    const bool h = inner.left() >= outer.left() - kSlackPx && inner.right() <= outer.right() + kSlackPx;
    const bool v = inner.top() >= outer.top() - kSlackPx && inner.bottom() <= outer.bottom() + kSlackPx;
    return (!(along & Qt::Horizontal) || h) && (!(along & Qt::Vertical) || v);
}

} // namespace

// Adds up the line lengths to find each break's position in text, so the lines must join to
// exactly that text, spaces included. "Game connectio" and "n lost" meet at 14, which is no line
// boundary, so the result holds 14. The end of the last line is not a break and is left out; a
// single line gives an empty list.
QList<int> breaksInsideWords(const QString& text, const QStringList& lines)
{
    QList<int> out;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int pos = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        pos += int(lines[i].size());
        breaks.setPosition(pos);
        if (!breaks.isAtBoundary())
            out << pos;
    }
    return out;
}

QStringList faultsOf(const rt::TextField& field, const QRectF& frame, const QRectF& reach)
{
    QStringList out;
    const QString where = nameOf(field) + QStringLiteral(" \"") + field.text() + QStringLiteral("\": ");
    const QRectF drawn = field.shownTextRect();
    const QSizeF box = field.box();
    // An empty box sets no bounds, so this check is skipped for it.
    if (!box.isEmpty() && !within(drawn, QRectF(QPointF(0, 0), box), Qt::Horizontal | Qt::Vertical))
        out << where + QStringLiteral("drawn at %1 in a box %2 x %3")
                           .arg(describe(drawn))
                           .arg(box.width())
                           .arg(box.height());
    const QRectF onStage = field.mapRectToScene(drawn);
    // The sides are held against frame but top and bottom against reach, so a text may be allowed
    // to extend beyond the frame vertically.
    if (!within(onStage, frame, Qt::Horizontal) || !within(onStage, reach, Qt::Vertical))
        out << where + QStringLiteral("drawn at %1 in a frame %2 reaching %3")
                           .arg(describe(onStage), describe(frame), describe(reach));
    const QStringList lines = field.shownLines();
    // Break positions mean something only if the lines add up to the text, hence the else: a field
    // gets one of these two faults, not both.
    if (lines.join(QString()) != field.text())
        out << where + QStringLiteral("lines \"%1\" are not the text").arg(lines.join(QLatin1Char('|')));
    else if (!breaksInsideWords(field.text(), lines).isEmpty())
        out << where + QStringLiteral("broken inside a word: \"%1\"").arg(lines.join(QLatin1Char('|')));
    return out;
}

QList<const rt::TextField*> shownTexts(const QGraphicsItem& root)
{
    QList<const rt::TextField*> out;
    for (const QGraphicsItem* child : root.childItems()) {
        // Skips the hidden item together with everything below it.
        if (!child->isVisible())
            continue;
        if (const auto* field = qgraphicsitem_cast<const rt::TextField*>(child);
            field && !field->text().isEmpty())
            out << field;
        // Descends even below a text field, since a field may have children too. The root itself
        // is not examined.
        out << shownTexts(*child);
    }
    return out;
}

} // namespace TextChecks
