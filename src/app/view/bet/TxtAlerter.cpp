/*
 * Counts each entry down from 3, one step per tick, and rebuilds the list as it goes. Adding a
 * field starts the timer if it is idle, and the tick that leaves the list empty stops it.
 */
#include "TxtAlerter.h"

#include "runtime/display/TextField.h"

TxtAlerter::TxtAlerter(QObject* parent) : rt::Timer(kDelayMs, 0, parent)
{
    addEventListener(TIMER, this, [this](rt::Event& e) { onTimer(e); });
}

TxtAlerter::~TxtAlerter() = default;

void TxtAlerter::addTxt(rt::TextField* txt)
{
    txts.push_back({txt, kChanges});
    if (!running())
        start();
}

void TxtAlerter::onTimer(rt::Event&)
{
    std::vector<Entry> kept;
    kept.reserve(txts.size());
    for (Entry& entry : txts) {
        if (!entry.txt)
            continue;
        if (entry.times <= 0) {
            entry.txt->setVisible(true);
            continue;
        }
        // Counts 3, 2 and 1 give hidden, shown, hidden. At 0 the branch above shows the field and
        // drops the entry.
        entry.txt->setVisible(entry.times % 2 == 0);
        --entry.times;
        kept.push_back(entry);
    }
    txts = std::move(kept);
    if (txts.empty())
        stop();
}
