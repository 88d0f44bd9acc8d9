#pragma once

#include "foundation/events/Event.h"
#include "foundation/events/EventType.h"
#include "foundation/util/LiveCount.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace zintar::events {

/// Tells listeners apart: the same member of the same object is the same listener.
class ListenerId {
public:
    template <class Owner, class Member, class Class>
    ListenerId(Owner* owner, Member Class::* member) : _owner(static_cast<const Class*>(owner)) {
        static_assert(sizeof member <= sizeof _member);
        std::memcpy(_member.data(), &member, sizeof member);
    }

    /// An identity that nothing else has, for a lambda.
    static ListenerId unique();

    bool operator==(const ListenerId&) const = default;

private:
    ListenerId() = default;

    const void* _owner = nullptr;
    std::array<std::size_t, 2> _member{};
};

/// Something to call, with the type of its datum erased.
struct Listener {
    ListenerId id;
    std::function<void(Event&, const void* datum)> call;
    /// When set, the listener is dead once this has expired, even for a send that is under way.
    std::optional<std::weak_ptr<const void>> lifetime;
    [[no_unique_address]] util::LiveCount<Listener> liveCount;

    bool dead() const { return lifetime && lifetime->expired(); }
    /// Every listener alive, on any bus or dispatcher.
    static std::int64_t alive() { return util::LiveCount<Listener>::alive(); }
};

namespace detail {

/// Passes the event, the datum, both or neither: whatever the function takes.
template <class T, class Function, class... Owner>
void deliver(Event& event, const void* erased, const Function& function, Owner*... owner) {
    using Value = std::remove_reference_t<Datum<T>>;
    [[maybe_unused]] Value& datum = *static_cast<Value*>(const_cast<void*>(erased));
    if constexpr (std::is_invocable_v<const Function&, Owner*..., Value&>) {
        std::invoke(function, owner..., datum);
    } else if constexpr (std::is_invocable_v<const Function&, Owner*..., Event&, Value&>) {
        std::invoke(function, owner..., event, datum);
    } else if constexpr (std::is_invocable_v<const Function&, Owner*..., Event&>) {
        std::invoke(function, owner..., event);
    } else {
        std::invoke(function, owner...);
    }
}

} // namespace detail

/// A listener from an owner and a member. An owner that is shared stays alive for the length of each call.
template <class T, class Owner, class Member>
Listener makeListener(Owner* owner, Member member) {
    return {ListenerId(owner, member), [owner, member](Event& event, const void* datum) {
                [[maybe_unused]] std::shared_ptr<const void> keepAlive;
                if constexpr (requires { owner->weak_from_this(); }) {
                    keepAlive = owner->weak_from_this().lock();
                }
                detail::deliver<T>(event, datum, member, owner);
            }};
}

/// A listener from a lambda. Each one is new: it is never taken for a repeat.
template <class T, class Function>
Listener makeListener(Function function) {
    return {ListenerId::unique(), [function = std::move(function)](Event& event, const void* datum) {
                detail::deliver<T>(event, datum, function);
            }};
}

} // namespace zintar::events
