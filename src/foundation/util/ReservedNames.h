#pragma once

namespace zintar::util {

/// Reserved names of the package.
struct JSON {};
struct WeakRef {};

} // namespace zintar::util
