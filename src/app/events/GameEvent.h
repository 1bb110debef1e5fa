#pragma once
// The game table's own notifications: the betting bar's "bet" (BetData) and the
// tab bar's "onSelectIndex" (the tab index).

#include "runtime/core/Event.h"

class GameEvent : public rt::Event
{
public:
    explicit GameEvent(const QString& type, const QVariant& data = {}, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, data, bubbles, cancelable)
    {
    }
};
