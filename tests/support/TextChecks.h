#pragma once
// Checks on texts as a reader sees them: whether a text display draws all of
// its text inside its own box and inside a frame, and whether its lines break
// only where a line may break (between words; in Thai and Chinese, where the
// text engine's own line breaking allows it).

#include <QList>
#include <QRectF>
#include <QStringList>

class QGraphicsItem;

namespace rt {
class TextField;
}

namespace TextChecks {

// The positions in text where consecutive lines meet inside a word.
QList<int> breaksInsideWords(const QString& text, const QStringList& lines);

// What is wrong with the shown text of field, each as one readable line: drawn past its own box,
// past the sides of frame or past the top or bottom of reach (scene rects), lines that do not
// add up to the text, or a line broken inside a word ("Game connectio|n lost").
QStringList faultsOf(const rt::TextField& field, const QRectF& frame, const QRectF& reach);

// Every shown, non-empty text display under root.
QList<const rt::TextField*> shownTexts(const QGraphicsItem& root);

} // namespace TextChecks
