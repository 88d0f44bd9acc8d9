#pragma once

#include "bake/macro/Value.h"

#include <string_view>
#include <vector>

namespace bake {

/// Calls one of the functions that expressions may use. Throws for an unknown name or wrong arguments.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

} // namespace bake
