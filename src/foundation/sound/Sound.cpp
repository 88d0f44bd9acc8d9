/*
 * Passes its samples to the platform's audio output, with a default transform where the caller
 * gives none.
 */
#include "foundation/sound/Sound.h"

#include "platform/Media.h"

namespace zintar::sound {

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, std::optional<SoundTransform> transform) {
    if (!_samples) {
        return nullptr;
    }
    return platform::media().audio.play(_samples, startTime, loops, transform.value_or(SoundTransform{}));
}

} // namespace zintar::sound
