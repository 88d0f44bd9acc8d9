#pragma once

#include "foundation/util/ByteBuffer.h"

#include <concepts>

namespace zintar::util {

/// A value with a byte form: `serialize` appends it, `deserialize` reads it and answers whether it made sense.
template <class T>
concept Serializable = requires(const T& source, T& target, ByteBuffer& bytes) {
    source.serialize(bytes);
    { target.deserialize(bytes) } -> std::same_as<bool>;
};

} // namespace zintar::util
