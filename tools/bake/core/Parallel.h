#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// Calls `work` for 0..count-1 on every core. One failure does not stop the rest: the messages of all
/// are returned, in the order of their indices.
[[nodiscard]] std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
