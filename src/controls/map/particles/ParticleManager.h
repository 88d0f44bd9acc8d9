#pragma once

#include "controls/map/particles/MapEmitter.h"
#include "controls/map/particles/SmokeEmitter.h"
#include "display/AssetRef.h"
#include "display/Sprite.h"

#include <optional>

namespace controls::map::particles {

/// The map's particles: the lock bursts of opening signs and the smoke of the train, in one group on the map's
/// particle layer. The layer owns the group; the manager only points at it.
class ParticleManager {
public:
    /// Reads `animation.particles.map`.
    ParticleManager(zintar::display::Sprite& particleLayer, const zintar::display::PageAsset& page);
    ~ParticleManager() { dispose(); }
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    /// Every frame.
    void update(double delta);
    /// In the particle layer's space.
    void setSmokePosition(double x, double y) { _smoke = {x, y}; }
    void doLockBurst(double x, double y);
    void dispose();

    /// None once the layer has let it go.
    MapParticleGroup* group() const { return _group.lock().get(); }

private:
    std::weak_ptr<MapParticleGroup> _group;
    std::optional<MapEmitter> _lockBurst;
    std::optional<SmokeEmitter> _smokeEmitter;
    scene::Point _smoke{-1000, -1000};
};

} // namespace controls::map::particles
