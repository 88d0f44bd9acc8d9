#pragma once

#include "scene/Texture.h"

namespace zintar::display::debug::cheatmenu {

enum class Icon { Left, Right, Submenu, Untoggle, Toggle };

/// Every icon is a square of this many points.
inline constexpr int ICON_SIZE = 16;

/// Drawn by the program, so that the menu needs no assets, and shared for as long as any row shows it.
scene::TexturePtr iconTexture(Icon icon);

} // namespace zintar::display::debug::cheatmenu
