#include "foundation/events/EventDispatcher.h"

namespace zintar::events {

/// One dispatcher on the route of a bubbling event.
struct EventDispatcher::Stop {
    EventDispatcher* dispatcher;
    std::shared_ptr<const void> keepAlive;
    const Stop* next = nullptr;
};

const std::shared_ptr<ListenerTable>& EventDispatcher::listeners() {
    if (!_listeners) {
        _listeners = std::make_shared<ListenerTable>();
    }
    return _listeners;
}

void EventDispatcher::dispatch(const Key& key, const void* datum) {
    if (!_listeners) {
        return;
    }
    const auto keepAlive = retain();
    Event event(this);
    _listeners->call(key, event, datum);
}

void EventDispatcher::bubble(const Key& key, const void* datum) {
    Stop first{this, retain()};
    extendRoute(first, first, key, datum);
}

// The route is fixed before any listener can rearrange the tree. It is built on the stack to spare an allocation.
void EventDispatcher::extendRoute(Stop& first, Stop& last, const Key& key, const void* datum) {
    if (EventDispatcher* parent = last.dispatcher->bubbleParent()) {
        Stop next{parent, parent->retain()};
        last.next = &next;
        extendRoute(first, next, key, datum);
        last.next = nullptr;
        return;
    }
    Event event(first.dispatcher);
    for (const Stop* stop = &first; stop && !event._stopped; stop = stop->next) {
        if (const auto& listeners = stop->dispatcher->_listeners) {
            listeners->call(key, event, datum);
        }
    }
}

} // namespace zintar::events
