#pragma once

#include "foundation/events/ListenerTable.h"

namespace zintar::events {

/// A source of typed events. A listener takes `()`, `(datum)`, `(Event&)` or `(Event&, datum)`.
/// Listen through a Janitor unless the listener is sure to outlive the source.
class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// `listener` is an owner and its member, or a lambda.
    template <class T, class... Callable>
    void addEventListener(const EventType<T>& type, Callable... listener) {
        listeners()->add(type.key(), makeListener<T>(std::move(listener)...));
    }

    template <class T, class Owner, class Member>
    void removeEventListener(const EventType<T>& type, Owner* owner, Member member) {
        listeners()->remove(type.key(), ListenerId(owner, member));
    }

    template <class T>
    void removeEventListeners(const EventType<T>& type) {
        listeners()->removeAll(type.key());
    }

    void removeEventListeners() { _listeners.reset(); }

    template <class T>
    bool hasEventListener(const EventType<T>& type) const {
        return _listeners && _listeners->has(type.key());
    }

    /// Calls this dispatcher's listeners, any of which may destroy it.
    template <class T>
    void dispatchEvent(const EventType<T>& type, Datum<T> datum) {
        dispatch(type.key(), std::addressof(datum));
    }

    void dispatchEvent(const EventType<>& type) { dispatchEvent(type, NoDatum{}); }

    /// Calls this dispatcher's listeners, then those of each ancestor that it has now, nearest first.
    template <class T>
    void bubbleEvent(const EventType<T>& type, Datum<T> datum) {
        bubble(type.key(), std::addressof(datum));
    }

    void bubbleEvent(const EventType<>& type) { bubbleEvent(type, NoDatum{}); }

    /// The table itself, for those who must remove a listener later and may outlive this source.
    const std::shared_ptr<ListenerTable>& listeners();

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    /// A share in this object, held for the length of a dispatch. Every dispatcher with a bubbleParent, or that is
    /// one, must answer one if a listener can destroy it.
    virtual std::shared_ptr<const void> retain() const { return nullptr; }

private:
    struct Stop;

    void dispatch(const Key& key, const void* datum);
    void bubble(const Key& key, const void* datum);
    static void extendRoute(Stop& first, Stop& last, const Key& key, const void* datum);

    std::shared_ptr<ListenerTable> _listeners;
};

} // namespace zintar::events
