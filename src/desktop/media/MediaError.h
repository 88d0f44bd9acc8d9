#pragma once

#include <stdexcept>

namespace desktop {

/// The machine cannot show the game. The message is one line for the player.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace desktop
