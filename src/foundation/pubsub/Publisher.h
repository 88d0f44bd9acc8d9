#pragma once

#include "foundation/events/ListenerTable.h"

namespace zintar::pubsub {

using events::Datum;
using events::NoDatum;

/// A subject on a bus, with the type of the datum that comes with it.
template <class T = NoDatum>
struct Topic : events::TypedName<T> {
    constexpr explicit Topic(std::string_view name) : events::TypedName<T>{name} {}
};

/// A message bus. A send calls the listeners present at its start, at once, in the order they subscribed.
/// One that unsubscribes meanwhile is still called; one whose owner's janitor has been cleaned up is not.
class Publisher {
public:
    /// `listener` is an owner and its member, or a lambda; it takes the datum or nothing.
    template <class T, class... Callable>
    void subscribe(const Topic<T>& topic, Callable... listener) {
        _eventListeners->add(topic.key(), events::makeListener<T>(std::move(listener)...));
    }

    template <class T, class Owner, class Member>
    void unsubscribe(const Topic<T>& topic, Owner* owner, Member member) {
        _eventListeners->remove(topic.key(), events::ListenerId(owner, member));
    }

    void send(const Topic<>& topic) { send_p(topic, NoDatum{}); }

    template <class T>
    void send_p(const Topic<T>& topic, Datum<T> data) {
        events::Event event;
        _eventListeners->call(topic.key(), event, std::addressof(data));
    }

    /// The table itself, for those who must unsubscribe later and may outlive this bus.
    const std::shared_ptr<events::ListenerTable>& listeners() { return _eventListeners; }

private:
    std::shared_ptr<events::ListenerTable> _eventListeners = std::make_shared<events::ListenerTable>();
};

} // namespace zintar::pubsub
