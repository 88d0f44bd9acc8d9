#pragma once

#include "bake/macro/Value.h"

#include <functional>
#include <string_view>

namespace bake {

/// Gives the value of a variable, or throws.
using Variables = std::function<Value(std::string_view name)>;

/// Replaces every {expression} in a text by its value; "{{" is a plain brace. A text that is one
/// expression and nothing else keeps that expression's full precision.
Value interpolate(std::string_view text, const Variables& variables);

} // namespace bake
