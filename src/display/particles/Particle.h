#pragma once

#include <cstdint>

namespace zintar::display::particles {

/// One quad of a ParticleGroup. Effects derive from it and move themselves in update.
class Particle {
public:
    virtual ~Particle() = default;

    /// An override calls its base first.
    virtual void reset() { *this = Particle(); }
    /// True once the particle is finished.
    virtual bool update(double /*deltaTime*/) { return true; }

    /// The centre, in the group's space.
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
    /// The column of the group's texture.
    int texture = 0;
    /// Only the low 24 bits count.
    std::uint32_t colour = 0xFFFFFFFF;
    double alpha = 1;
};

} // namespace zintar::display::particles
