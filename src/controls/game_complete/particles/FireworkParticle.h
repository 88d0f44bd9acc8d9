#pragma once

#include "controls/map/particles/MapParticle.h"

namespace controls::game_complete::particles {

/// A spark of a results firework. It moves and fades as the map's particles do, and shrinks to nothing as it fades, so
/// its end scale stays 0.
class FireworkParticle : public controls::map::particles::MapParticle {
public:
    void reset() override { *this = FireworkParticle(); }
};

} // namespace controls::game_complete::particles
