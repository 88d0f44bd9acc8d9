#pragma once

#include "display/Mediator.h"
#include "display/debug/cheatmenu/CheatMenu.h"

namespace zintar::display::debug::cheatmenu {

/// The cheat menu acts through its function library, so its mediator has nothing to add.
using CheatMenuMediator = MediatorOf<CheatMenu>;

} // namespace zintar::display::debug::cheatmenu
