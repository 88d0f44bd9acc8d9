/*
 * Compares each key press on the stage with a list of combinations and calls the library function
 * named by every one that matches. A combination is split at its plus signs, and all its parts
 * must hold for that one press.
 */
#include "display/debug/CheatKeys.h"

#include "scene/Engine.h"

#include <sstream>

namespace zintar::display::debug {

namespace {

int lowerCase(int code) {
    return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

bool isHeld(const std::string& part, const platform::KeyInput& key) {
    const int character = lowerCase(key.charCode);
    if (part.size() == 1) {
        // Only letters can match as single characters; a digit or a sign never does.
        return character >= 'a' && character <= 'z' && character == part.front();
    }
    return (part == "backspace" && character == platform::key::BACKSPACE) || (part == "ctrl" && key.ctrl) ||
           (part == "shift" && key.shift) || (part == "alt" && key.alt);
}

// Modifiers that are not named are not checked, so "d" also fires on ctrl+d. Two different letters
// never match, as a press carries one character.
bool matches(std::string combination, const platform::KeyInput& key) {
    std::ranges::transform(combination, combination.begin(), [](char c) { return static_cast<char>(lowerCase(c)); });
    // The extra separator makes an empty last part count, so that "ctrl+" never fires.
    std::istringstream parts(combination + '+');
    for (std::string part; std::getline(parts, part, '+');) {
        if (!isHeld(part, key)) {
            return false;
        }
    }
    return true;
}

} // namespace

CheatKeys::CheatKeys(std::vector<Mapping> keyMappings, IFunctionLibrary& functionLibrary)
    : _keyMappings(std::move(keyMappings)), _functionLibrary(functionLibrary) {
    _janitor.addEventListener(scene::Engine::current().stage(), scene::Stage::KEY_DOWN, this, &CheatKeys::onKeyDown);
}

void CheatKeys::onKeyDown(const platform::KeyInput& key) {
    // A called function may destroy this object, so the loop tests this token before it touches a
    // member again.
    const auto alive = _janitor.lifetime();
    for (std::size_t i = 0; !alive.expired() && i < _keyMappings.size(); ++i) {
        if (!matches(_keyMappings[i].combination, key)) {
            continue;
        }
        if (const Function function = _functionLibrary.getFunction(_keyMappings[i].function)) {
            function({});
        }
    }
}

} // namespace zintar::display::debug
