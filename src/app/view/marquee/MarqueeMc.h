#pragma once
// The notice line: one line of text that scrolls from right to left through a
// window (mask_mc) one unit every 20 ms, twice, then hides itself and
// dispatches "onHide". The same text twice in a row is ignored, also long after
// the line hid itself. Starts hidden; takes no touches. The window is
// kWindowWidthPx wide in the line's own units; the owner scales the line to the
// width it wants. The text is plain text on one line, with no background or
// border behind it. Main thread only.

#include "runtime/display/MovieClip.h"

#include <memory>

namespace rt {
class TextField;
class Timer;
} // namespace rt

class MarqueeMc : public rt::MovieClip
{
    Q_OBJECT
public:
    static constexpr int MAX_REPEAT = 2;
    static constexpr qint64 kStepMs = 20;
    static constexpr qreal kWindowWidthPx = 320;
    static constexpr qreal kWindowHeightPx = 24;
    static constexpr qreal kFontPx = 16;
    static constexpr qreal kMarginPx = 2;
    static inline const QString ON_HIDE = QStringLiteral("onHide");

    explicit MarqueeMc(QGraphicsItem* parent = nullptr);
    ~MarqueeMc() override;

    void show(const QString& text);
    void hide();
    // Stops the line for good.
    void dispose();
    void onTimer();

    int repeatCounter() const { return _repeatCounter; }
    bool scrolling() const;

    rt::MovieClip* mask_mc;
    rt::TextField* txt;

private:
    int _repeatCounter = 0;
    std::unique_ptr<rt::Timer> _timer;
};
