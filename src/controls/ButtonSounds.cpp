/*
 * Looks up the two configured button sounds and requests both through the owning sprite, the press
 * sound first.
 */
#include "controls/ButtonSounds.h"

#include "app/Config.h"
#include "display/LoadableSprite.h"

namespace controls {

ButtonSounds ButtonSounds::request(display::LoadableSprite& owner) {
    const app::ConfigNode sounds = app::Config::at("sounds");
    return {owner.requestSound(sounds["button_down"].text()), owner.requestSound(sounds["button_up"].text())};
}

} // namespace controls
