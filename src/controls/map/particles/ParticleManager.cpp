/*
 * Ties the two emitters to one shared group, so bursts and smoke draw on the same limit of
 * particles. The group is held weakly: once the layer has dropped it, updates and bursts do
 * nothing. The smoke's place is stored between frames and read at the next update.
 */
#include "controls/map/particles/ParticleManager.h"

#include "app/Config.h"

namespace controls::map::particles {

ParticleManager::ParticleManager(zintar::display::Sprite& particleLayer, const zintar::display::PageAsset& page) {
    const app::ConfigNode config = app::Config::at("animation.particles.map");
    const app::ConfigNode particles = config["particles"];
    const auto group = particleLayer.add<MapParticleGroup>(particles["max_particles"].integer());
    group->setTexture(page[particles["texture"].text()], particles["n_textures"].integer(1));
    _group = group;
    _lockBurst.emplace(config["lock_burst"]);
    _smokeEmitter.emplace(config["smoke"]);
}

void ParticleManager::update(double delta) {
    MapParticleGroup* particles = group();
    if (!particles || !_smokeEmitter) {
        return;
    }
    // Moves the existing particles first, so this frame's new puffs do not age before they are
    // shown.
    particles->update(delta);
    _smokeEmitter->update(delta, *particles, _smoke.x, _smoke.y);
}

void ParticleManager::doLockBurst(double x, double y) {
    if (MapParticleGroup* particles = group(); particles && _lockBurst) {
        _lockBurst->doBurst(*particles, x, y);
    }
}

void ParticleManager::dispose() {
    if (_lockBurst) {
        _lockBurst->dispose();
    }
    if (_smokeEmitter) {
        _smokeEmitter->dispose();
    }
    // With the emitters and the group gone, later calls return early, and a second dispose, as
    // from the destructor, finds nothing to do.
    _lockBurst.reset();
    _smokeEmitter.reset();
    _group.reset();
}

} // namespace controls::map::particles
