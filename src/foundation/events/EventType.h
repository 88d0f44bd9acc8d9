#pragma once

#include <string_view>
#include <type_traits>

namespace zintar::events {

/// The datum of what carries none.
struct NoDatum {};

/// How a datum of type T is handed over: references as they are, values by constant reference.
template <class T>
using Datum = std::conditional_t<std::is_reference_v<T>, T, const T&>;

/// What listeners are filed under: a name and the type of the datum, so that a datum never reaches the wrong type.
struct Key {
    const void* datumType;
    std::string_view name;

    bool operator==(const Key&) const = default;
};

namespace detail {
template <class T>
inline char datumTag = 0;
}

/// A name that carries the type of its datum.
template <class T>
struct TypedName {
    std::string_view name;

    Key key() const { return {&detail::datumTag<T>, name}; }
};

/// A kind of event: `static constexpr EventType<int> PAGE_CHANGED{"page_changed"};`
template <class T = NoDatum>
struct EventType : TypedName<T> {
    constexpr explicit EventType(std::string_view name) : TypedName<T>{name} {}
};

} // namespace zintar::events
