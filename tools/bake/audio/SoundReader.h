#pragma once

#include "bake/audio/Sound.h"
#include "bake/macro/Reader.h"

namespace bake {

/// Reads the top level of the audio sources: effects and tunes.
class SoundReader : public Reader {
public:
    void element(const Tag& tag, const Body& body) override;

    const Sounds& sounds() const { return _sounds; }

private:
    Sounds _sounds;
};

} // namespace bake
