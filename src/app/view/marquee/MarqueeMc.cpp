/*
 * Moves a text field by timer ticks: show() puts the line at the right edge and starts the timer,
 * onTimer() shifts it and counts passes, and hide() stops it and announces the end. dispose()
 * drops the timer, which is why show(), hide() and scrolling() test it first.
 */
#include "MarqueeMc.h"

#include "runtime/core/Timer.h"
#include "runtime/display/TextField.h"

namespace {
const QColor kText(0xe1e100);
} // namespace

MarqueeMc::MarqueeMc(QGraphicsItem* parent)
    : rt::MovieClip(parent), _timer(std::make_unique<rt::Timer>(kStepMs))
{
    setObjectName(QStringLiteral("marquee"));
    const QSizeF window(kWindowWidthPx, kWindowHeightPx);
    setNaturalSize(window);
    // The text shows only inside the window.
    setFlag(ItemClipsChildrenToShape, true);
    mask_mc = new rt::MovieClip(this);
    mask_mc->setObjectName(QStringLiteral("mask_mc"));
    mask_mc->setNaturalSize(window);
    txt = new rt::TextField(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setFontSize(kFontPx);
    txt->setColor(kText);
    txt->setPadding(kMarginPx);
    txt->setText(QString());
    txt->setY((kWindowHeightPx - txt->textSize().height()) / 2);
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
    _timer->addEventListener(rt::Timer::TIMER, this, [this](rt::Event&) { onTimer(); });
}

MarqueeMc::~MarqueeMc() = default;

bool MarqueeMc::scrolling() const
{
    return _timer && _timer->running();
}

void MarqueeMc::show(const QString& text)
{
    // One line: line breaks inside a notice become spaces.
    QString line = text;
    // Pairs go first, so that a CR LF becomes one space, not two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // hide() leaves the text in the field, so a line that has finished still matches here.
    if (txt->text() == line)
        return;
    txt->setText(line);
    txt->setX(mask_mc->width());
    setVisible(true);
    _repeatCounter = 0;
    if (_timer)
        _timer->start();
}

void MarqueeMc::onTimer()
{
    txt->setX(txt->x() - 1);
    // A field 100 wide runs from 320 to -101, so a pass takes 421 ticks, about 8.4 seconds.
    if (txt->x() >= -txt->width())
        return;
    txt->setX(mask_mc->width());
    _repeatCounter += 1;
    if (_repeatCounter >= MAX_REPEAT)
        hide();
}

void MarqueeMc::hide()
{
    setVisible(false);
    if (_timer)
        _timer->stop();
    _repeatCounter = 0;
    // Sent last, so that a listener calling show() is not undone by the resets above.
    dispatchEvent(ON_HIDE);
}

void MarqueeMc::dispose()
{
    if (_timer)
        _timer->stop();
    _repeatCounter = 0;
    _timer.reset();
}
