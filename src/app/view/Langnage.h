#pragma once
// The language clips: words drawn into the art, one frame per language
// (1 traditional Chinese, 2 simplified Chinese, 3 English, 4 Thai). Every clip
// registers itself when made and leaves the registry when destroyed (the
// registry never keeps a clip alive); it shows the current language's frame
// from the start and follows every change. A clip ignores touches, for itself
// and everything inside, so a touch reaches the button beneath.
// Art: langclips.svg, symbol = the clip's class name. Main thread only.

#include "runtime/display/MovieClip.h"

#include <QHash>

class Langnage : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/langclips.svg");
    static constexpr int kLanguageFrames = 4;

    ~Langnage() override;

    // Moves every language clip to frame (1..4); called by the text service on each change.
    static void setLangnage(double frame);
    static double currentLangnage() { return s_current; }
    static double currentFrame() { return s_current; }
    // Clips made so far; the registration number of the last one.
    static double index() { return s_index; }
    static int liveCount() { return int(s_list.size()); }

protected:
    Langnage(const QString& symbol, QGraphicsItem* parent);

private:
    static inline QHash<Langnage*, double> s_list;
    static inline double s_index = 0;
    static inline double s_current = 1;
};
