#pragma once

#include <string>

namespace desktop {

/// Tells the player something in a box of the desktop's own, for when the game cannot open its window, and returns when
/// the box is closed. Where no box can be shown (no display, or the offscreen or dummy video driver) it returns at once
/// and says nothing, so the caller puts the same words on the standard error stream first. The box goes when the
/// game ends, whatever ends it; SIGINT or SIGTERM (see takeQuitSignals) closes it and returns.
void alert(const std::string& title, const std::string& text);

} // namespace desktop
