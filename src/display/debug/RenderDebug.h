#pragma once

namespace zintar::display::debug {

/// A reserved name: the toolkit draws no debugging overlay.
class RenderDebug {};

} // namespace zintar::display::debug
