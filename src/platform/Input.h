#pragma once

namespace platform {

/// The mouse or the first finger, in screen units (see Window).
struct PointerInput {
    enum class Action {
        Move,
        Press,
        Release,
        /// The pointer left the window, or the window lost the focus: a press ends without a release.
        Leave,
    };

    Action action = Action::Move;
    double x = 0;
    double y = 0;
};

/// Key codes. Those of letters and digits are the ASCII codes of the capitals and digits.
namespace key {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int PAGE_UP = 33;
inline constexpr int PAGE_DOWN = 34;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
} // namespace key

struct KeyInput {
    int keyCode = 0;
    /// The ASCII character that the key types, or 0.
    int charCode = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

struct WheelInput {
    /// Lines; positive is away from the player.
    int delta = 0;
    double x = 0;
    double y = 0;
};

} // namespace platform
