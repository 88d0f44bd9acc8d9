#pragma once

#include "display/particles/ParticleLayer.h"
#include "foundation/util/Error.h"

#include <algorithm>
#include <concepts>
#include <span>
#include <vector>

namespace zintar::display::particles {

/// A fixed number of particles, drawn in one batch with the newest on top. Nothing is allocated while it runs.
template <std::derived_from<Particle> ParticleClass>
class ParticleGroup : public ParticleLayer {
public:
    explicit ParticleGroup(int capacity, bool linearFiltering = true) : ParticleLayer(linearFiltering) {
        setCapacity(capacity);
    }

    /// Calls `init(particle)` for up to `count` free slots and drops the surplus. A particle comes as its last use left
    /// it, so `init` usually begins with reset().
    template <std::invocable<ParticleClass&> Init>
    void addParticles(Init&& init, int count) {
        const int first = _particleCount;
        const int end = first + std::clamp(count, 0, capacityLeft());
        _particleCount = end;
        for (int slot = first; slot < end; ++slot) {
            init(_particles[slot]);
        }
    }

    void clearParticles() { _particleCount = 0; }

    /// Moves the live particles on and frees the finished ones. The others keep their order, but not their slots.
    void update(double delta) {
        int kept = 0;
        for (int slot = 0; slot < _particleCount; ++slot) {
            if (_particles[slot].update(delta)) {
                continue;
            }
            if (slot != kept) {
                std::swap(_particles[slot], _particles[kept]);
            }
            ++kept;
        }
        _particleCount = kept;
    }

    /// The capacity can only grow.
    void setCapacity(int newCapacity) {
        if (newCapacity < currentCapacity()) {
            throw util::Error("Implement me");
        }
        _particles.resize(newCapacity);
    }

    /// The live ones, oldest first.
    std::span<ParticleClass> particles() { return std::span(_particles).first(_particleCount); }
    int particleCount() const { return _particleCount; }
    int currentCapacity() const { return static_cast<int>(_particles.size()); }
    int capacityLeft() const { return currentCapacity() - _particleCount; }

    void render(scene::Painter& painter) override {
        if (!hasTexture()) {
            return;
        }
        for (const Particle& particle : particles()) {
            draw(painter, particle);
        }
    }

private:
    std::vector<ParticleClass> _particles;
    int _particleCount = 0;
};

} // namespace zintar::display::particles
