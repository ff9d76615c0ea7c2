/*
 * Obtains a separate type number from Qt for each event class during static initialization, and
 * the constructors hand it to QEvent, so receivers can tell requests apart.
 */
#include <framework/Events.h>

namespace {

QEvent::Type newEventType() noexcept
{
    return static_cast<QEvent::Type>(QEvent::registerEventType());
}

} // namespace

const QEvent::Type EventByEventID::eventType = newEventType();
const QEvent::Type EventRC59ESync::eventType = newEventType();
const QEvent::Type EventT1013Sync::eventType = newEventType();

EventByEventID::EventByEventID(int id) : QEvent(eventType), id(id) {}

EventRC59ESync::EventRC59ESync() : QEvent(eventType) {}

EventT1013Sync::EventT1013Sync() : QEvent(eventType) {}
