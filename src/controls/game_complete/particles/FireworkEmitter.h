#pragma once

#include "controls/game_complete/particles/FireworkParticle.h"
#include "display/AssetRef.h"
#include "display/Sprite.h"
#include "display/particles/ParticleGroup.h"

#include <cstdint>
#include <memory>

namespace controls::game_complete::particles {

/// Bursts of sparks where the carts of the results stop. It owns no node: its particle group belongs to the parent
/// that it was made in, and goes with it.
class FireworkEmitter {
public:
    using Group = zintar::display::particles::ParticleGroup<FireworkParticle>;

    /// Reads `animation.particles.fireworks`, every key of which must be there.
    FireworkEmitter(zintar::display::Sprite& parent, const zintar::display::PageAsset& boardPage);

    /// At a point of the parent. Only as many sparks as there are free slots.
    void burst(double x, double y);
    void update(double deltaTime);
    void dispose();

    /// None once disposed.
    Group* group() const { return _group.get(); }

    /// The white tint darkened or brightened by a share of 255 in each channel alike.
    static std::uint32_t tint(double share);

private:
    struct Parameters {
        int particlesPerBurst;
        double scale;
        double scaleVariance;
        double speed;
        double speedVariance;
        double alpha;
        double alphaVariance;
        double lifetime;
        double lifetimeVariance;
        double fadeStartTime;
        double fadeVariance;
        double dampening;
        double dampeningVariance;
        double gravity;
        double colourVarianceUp;
        double colourVarianceDown;
    };

    void initParticle(FireworkParticle& particle, double x, double y) const;

    Parameters _parameters;
    std::shared_ptr<Group> _group;
};

} // namespace controls::game_complete::particles
