/*
 * Translates key presses between SDL's form and the game's, in both directions. One table pairs
 * the named keys, and letters and digits are worked out from their character codes. Neither
 * direction keeps any state.
 */
#include "desktop/media/SdlKeys.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace desktop {

namespace {

namespace key = platform::key;

struct NamedKey {
    SDL_Keycode symbol;
    int code;
};

// Searched from the top both ways, so SDLK_RETURN has to stand before SDLK_KP_ENTER to be what
// ENTER turns back into.
constexpr std::array<NamedKey, 14> NAMED_KEYS{{
    {SDLK_BACKSPACE, key::BACKSPACE},
    {SDLK_TAB, key::TAB},
    {SDLK_RETURN, key::ENTER},
    {SDLK_KP_ENTER, key::ENTER},
    {SDLK_ESCAPE, key::ESCAPE},
    {SDLK_SPACE, key::SPACE},
    {SDLK_PAGEUP, key::PAGE_UP},
    {SDLK_PAGEDOWN, key::PAGE_DOWN},
    {SDLK_END, key::END},
    {SDLK_HOME, key::HOME},
    {SDLK_LEFT, key::LEFT},
    {SDLK_UP, key::UP},
    {SDLK_RIGHT, key::RIGHT},
    {SDLK_DOWN, key::DOWN},
}};

/// SDL names the keys that type something by their unshifted character.
int characterOf(SDL_Keycode symbol) {
    // Arrows and function keys have symbols far above SDLK_DELETE, so they yield 0.
    return symbol > 0 && symbol < SDLK_DELETE ? symbol : 0;
}

int keyCodeOf(SDL_Keycode symbol) {
    if (const auto* named = std::ranges::find(NAMED_KEYS, symbol, &NamedKey::symbol); named != NAMED_KEYS.end()) {
        return named->code;
    }
    // Letters take their capital's code: 'a' (97) gives 65.
    return SDL_isalnum(characterOf(symbol)) ? SDL_toupper(symbol) : 0;
}

} // namespace

platform::KeyInput translateKey(const SDL_Keysym& key) {
    const auto held = [&](int modifier) { return (key.mod & modifier) != 0; };
    const int character = characterOf(key.sym);
    // Shift and Caps Lock cancel each other out.
    return {keyCodeOf(key.sym), held(KMOD_SHIFT) != held(KMOD_CAPS) ? SDL_toupper(character) : character,
            held(KMOD_CTRL), held(KMOD_SHIFT), held(KMOD_ALT)};
}

SDL_Keysym toSdlKey(const platform::KeyInput& key) {
    const auto* named = std::ranges::find(NAMED_KEYS, key.keyCode, &NamedKey::code);
    const int modifiers = (key.ctrl ? KMOD_LCTRL : 0) | (key.shift ? KMOD_LSHIFT : 0) | (key.alt ? KMOD_LALT : 0);
    // A key code outside the table goes back to lower case, 65 to 'a'; without one the character
    // serves.
    return {.sym = named != NAMED_KEYS.end() ? named->symbol : SDL_tolower(key.keyCode ? key.keyCode : key.charCode),
            .mod = static_cast<Uint16>(modifiers)};
}

} // namespace desktop
