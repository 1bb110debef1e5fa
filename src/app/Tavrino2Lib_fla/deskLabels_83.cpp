/*
 * Builds a clip with one letter label per frame and holds it on the first.
 */
#include "deskLabels_83.h"

deskLabels_83::deskLabels_83(QGraphicsItem* parent)
    : rt::MovieClip(ART, QStringLiteral("deskLabels_83"), parent)
{
    const QString letters = QStringLiteral("ABCDEFGHIJ");
    // Frames count from 1 and the string from 0: i = 2 puts "C" on frame 3.
    for (int i = 0; i < letters.size(); ++i)
        addFrameLabel(letters.mid(i, 1), i + 1);
    addFrameScript(1, [this] { frame1(); });
    frame1(); // the playhead stands on frame 1 from the start
}

deskLabels_83::~deskLabels_83() = default;

void deskLabels_83::frame1()
{
    stop();
}
