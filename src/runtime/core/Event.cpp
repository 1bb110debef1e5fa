/*
 * Sets an event's starting values; its targets stay null until a dispatcher runs it.
 */
#include "Event.h"

namespace rt {

Event::Event(QString type, QVariant data, bool bubbles, bool cancelable)
    : data(std::move(data)), m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable)
{
}

Event::~Event() = default;

} // namespace rt
