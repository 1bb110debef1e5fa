#pragma once
// Makes text fields blink: each field added is hidden 500 ms later, shown at
// 1000 ms, hidden at 1500 ms and shown for good at 2000 ms. One repeating 500 ms
// timer serves every field; it runs while any field blinks and keeps its phase,
// so a field added while it runs first changes at the next tick. A field that
// goes away while it blinks is dropped. Main thread only; time from rt::Clock.

#include "runtime/core/Timer.h"

#include <QPointer>

#include <vector>

namespace rt {
class Event;
class TextField;
} // namespace rt

class TxtAlerter : public rt::Timer
{
    Q_OBJECT
public:
    static constexpr qint64 kDelayMs = 500;
    // Visibility changes after the one that shows a field for good.
    static constexpr int kChanges = 3;

    explicit TxtAlerter(QObject* parent = nullptr);
    ~TxtAlerter() override;

    void addTxt(rt::TextField* txt);
    // Fields still blinking (a field added twice counts twice).
    int pending() const { return int(txts.size()); }

private:
    struct Entry
    {
        QPointer<rt::TextField> txt;
        int times;
    };
    void onTimer(rt::Event& event);

    std::vector<Entry> txts;
};
