#pragma once

#include "foundation/util/ByteBuffer.h"

#include <initializer_list>
#include <variant>

namespace zintar::trace_api {

/// Writes calls into a stream as text records: a name, a signature, and the arguments in Base64.
class API {
public:
    using Argument = std::variant<double, std::string_view, std::span<const std::uint8_t>>;

    static constexpr std::string_view TOKEN = "***APICALL***";

    /// Both do nothing without a stream.
    static void outputString(std::string_view s, util::ByteBuffer* output);
    static void call(std::string_view name, std::initializer_list<Argument> args, util::ByteBuffer* output);
};

} // namespace zintar::trace_api
