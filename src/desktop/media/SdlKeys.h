#pragma once

#include "platform/Input.h"

struct SDL_Keysym;

namespace desktop {

/// The key code is 0 for a key that the game has no code for.
platform::KeyInput translateKey(const SDL_Keysym& key);
/// The reverse, for those who feed keys in.
SDL_Keysym toSdlKey(const platform::KeyInput& key);

} // namespace desktop
