/*
 * Carries the answer in the event type alone: the data argument is passed on empty, so listeners
 * tell the buttons apart by which of the four type strings they registered for.
 */
#pragma once
// The message box's answer: the button that was pressed.

#include "runtime/core/Event.h"

class MessageBoxEvent : public rt::Event
{
public:
    static inline const QString MESSAGEBOX_OK = QStringLiteral("messageBoxOK");
    static inline const QString MESSAGEBOX_CANCEL = QStringLiteral("messageBoxCANCEL");
    static inline const QString MESSAGEBOX_YES = QStringLiteral("messageBoxYES");
    static inline const QString MESSAGEBOX_NO = QStringLiteral("messageBoxNO");

    explicit MessageBoxEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, {}, bubbles, cancelable)
    {
    }
};
