#pragma once

namespace zintar::events {

class EventDispatcher;

/// One dispatch in progress. A listener takes it as its first parameter when it needs the source or wants to stop it.
class Event {
public:
    explicit Event(EventDispatcher* target = nullptr) : _target(target) {}

    /// Where the event was dispatched.
    EventDispatcher* target() const { return _target; }

    /// No further ancestor hears the event.
    void stopPropagation() { _stopped = true; }
    /// No further listener hears the event.
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

private:
    friend class EventDispatcher;
    friend class ListenerTable;

    EventDispatcher* _target;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
};

} // namespace zintar::events
