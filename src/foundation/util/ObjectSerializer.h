#pragma once

#include "foundation/util/ByteBuffer.h"
#include "foundation/util/Serializable.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace zintar::util {

/// Frames objects of several classes: one byte, the class's position in `Classes`, then the object's own byte form.
/// The order of `Classes` is therefore part of the wire format.
template <Serializable... Classes>
class ObjectSerializer {
public:
    static_assert(sizeof...(Classes) <= 256, "The class index is one byte");

    using Object = std::variant<Classes...>;

    /// Writes nothing for a class that is not listed, even if its base is.
    template <class T>
    static void serialize([[maybe_unused]] ByteBuffer& dest, [[maybe_unused]] const T& item) {
        if constexpr ((std::is_same_v<T, Classes> || ...)) {
            dest.write8(indexOf<T>());
            item.serialize(dest);
        }
    }

    template <class... Kinds>
    static void serialize(ByteBuffer& dest, const std::variant<Kinds...>& item) {
        std::visit([&dest](const auto& kind) { serialize(dest, kind); }, item);
    }

    /// Nothing for an unknown index, which alone has been read then, or for a body that its class rejects.
    static std::optional<Object> deserialize(ByteBuffer& src) {
        const int index = src.readU8();
        std::optional<Object> result;
        ((index == indexOf<Classes>() ? read<Classes>(src, result) : void()), ...);
        return result;
    }

private:
    template <class T>
    static constexpr int indexOf() {
        constexpr bool MATCHES[] = {std::is_same_v<T, Classes>...};
        int index = 0;
        while (!MATCHES[index]) {
            ++index;
        }
        return index;
    }

    template <class T>
    static void read(ByteBuffer& src, std::optional<Object>& result) {
        if (T item{}; item.deserialize(src)) {
            result.emplace(std::in_place_type<T>, std::move(item));
        }
    }
};

} // namespace zintar::util
