#include "desktop/media/Alert.h"

#include "desktop/media/Hushed.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace desktop {

void alert(const std::string& title, const std::string& text) {
    // These drivers show nobody anything, and a box there would wait for a click that never comes.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
        if (const std::string_view name(driver); name == "offscreen" || name == "dummy") {
            return;
        }
    }
    const Hushed hushed;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace desktop
