#pragma once
// An error report with a text and a numeric id (0 unless the source sets one).
// URLLoader and NetConnection raise it as "ioError".

#include "runtime/core/Event.h"

namespace rt {

class ErrorEvent : public Event
{
public:
    static inline const QString ERROR = QStringLiteral("error");
    static inline const QString IO_ERROR = QStringLiteral("ioError");

    ErrorEvent(const QString& type, bool bubbles = false, bool cancelable = false, QString text = {},
               int errorID = 0)
        : Event(type, text, bubbles, cancelable), text(std::move(text)), errorID(errorID)
    {}

    QString text;
    int errorID = 0;
};

} // namespace rt
