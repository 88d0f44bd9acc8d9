/*
 * Turns board happenings into bursts of particles. The constructor builds one emitter per effect,
 * or one per name for explosions and trails, and two particle groups: one in the layer that slides
 * with the board, one in a layer that does not. Each do-method sets its emitter up and bursts it
 * into one of these groups, which update then advances. As emitters are shared between calls, a
 * setting that varies must be written before each burst.
 */
#include "controls/sim/particles/ParticleManager.h"

#include "app/Config.h"
#include "controls/sim/Bubble.h"

#include <cmath>

namespace controls::sim::particles {

using zintar::config::ConfigNode;

ParticleManager::ParticleManager(display::Sprite& shiftLayer, display::Sprite& noShiftLayer, bool smallTextures,
                                 bool lowQuality) {
    const ConfigNode animation = app::Config::at("sim_ui.animation");
    const std::string quality = lowQuality ? "low" : "high";
    const ConfigNode textures = animation[smallTextures ? "particles.small_textures" : "particles.large_textures"];
    _textureName = textures["texture"].text();
    _textureCount = textures["n_particle_textures"].integer();
    const ConfigNode capacities = animation["particles." + quality];

    _shiftGroup = shiftLayer.add<SimParticleGroup>(capacities["max_shift_particles"].integer());
    _noShiftGroup = noShiftLayer.add<SimParticleGroup>(capacities["max_noshift_particles"].integer());

    const ConfigNode explosion = animation["explosion.particles"];
    for (const ConfigNode& entry : explosion["variations"].items()) {
        // If a name occurs twice, the first entry stays, as try_emplace does not overwrite.
        _explosions.try_emplace(entry["name"].text(), explosion[quality], entry[quality]);
    }
    const auto emitter = [&](std::string_view effect) {
        return std::make_unique<SimEmitter>(animation[std::string(effect) + ".particles." + quality]);
    };
    _pop = emitter("pop");
    _typeChange = emitter("type_change");
    _lineExplosion = emitter("line_explosion");
    _abilityTrigger = emitter("ability_trigger");
    _cannonFire = emitter("cannon_fire");
    for (const ConfigNode& point : animation["cannon_fire.particles." + quality + ".points"].items()) {
        // A point needs at least two numbers, as at throws on a shorter list.
        const std::vector<double> pq = point.numbers();
        _cannonFirePoints.emplace_back(pq.at(0), pq.at(1));
    }

    // In low quality the trail table stays empty, so doBubbleTrail finds nothing and does nothing.
    if (!lowQuality) {
        const ConfigNode trail = animation["bubble_trail"];
        const double delay = trail["delay"].number(0);
        for (const ConfigNode& entry : trail["particles"].items()) {
            SimEmitter& made = _trails.try_emplace(entry["name"].text(), entry).first->second;
            made.startTime = delay;
        }
    }
}

ParticleManager::~ParticleManager() = default;

void ParticleManager::setTexturePage(const scene::TextureAtlas& atlas) {
    scene::TexturePtr texture = atlas.getTexture(_textureName);
    _shiftGroup->setTexture(texture, _textureCount);
    _noShiftGroup->setTexture(texture, _textureCount);
}

void ParticleManager::update(double delta) {
    _shiftGroup->update(delta);
    _noShiftGroup->update(delta);
}

// Moves the particles of the sliding layer by the distance the board has shifted; those of the
// other group do not follow the board and stay.
void ParticleManager::shiftParticles(double distance) {
    for (SimParticle& particle : _shiftGroup->particles()) {
        particle.y += distance;
    }
}

// Tints the burst with the bubble's colour, where -1 leaves a channel free: {200, -1, 0} gives red
// 200, green anywhere from 0 to 255 and blue 0. Both ends of each range are rewritten, so nothing
// remains of the last bubble's colour.
void ParticleManager::doPop(const Bubble& bubble) {
    const auto range = [](int value, int& least, int& greatest) {
        least = value == -1 ? 0 : value;
        greatest = value == -1 ? 255 : value;
    };
    const std::array<int, 3>& colour = bubble.type->colour;
    range(colour[0], _pop->rMin, _pop->rMax);
    range(colour[1], _pop->gMin, _pop->gMax);
    range(colour[2], _pop->bMin, _pop->bMax);
    _pop->doBurst(*_shiftGroup, bubble.x(), bubble.y());
}

void ParticleManager::doLinePop(double x, double y) {
    _lineExplosion->doBurst(*_shiftGroup, x, y);
}

// The radius scales both number and speed, so radius 3 gives three times the particles of radius 1
// at three times the speed. An unknown variation shows nothing.
void ParticleManager::doExplosion(double x, double y, int radius, const std::string& variation) {
    const auto found = _explosions.find(variation);
    if (found == _explosions.end()) {
        return;
    }
    found->second.particlesPerBurstMultiplier = radius;
    found->second.speedMultiplier = radius;
    found->second.doBurst(*_shiftGroup, x, y);
}

void ParticleManager::doTypeChange(const Bubble& bubble, bool shift, double delay) {
    _typeChange->startTime = delay;
    _typeChange->doBurst(shift ? *_shiftGroup : *_noShiftGroup, bubble.x(), bubble.y());
}

void ParticleManager::doAbilityTrigger(double srcX, double srcY, double tgtX, double tgtY) {
    // The target is where the particles are drawn to; it is set anew because it may differ between
    // calls.
    _abilityTrigger->vacuumX = tgtX;
    _abilityTrigger->vacuumY = tgtY;
    _abilityTrigger->doBurst(*_noShiftGroup, srcX, srcY);
}

void ParticleManager::doCannonFire(double x, double y, double dirX, double dirY) {
    // The angle that turns the points' (0, 1) axis onto the firing direction. For direction (1,
    // 0), t is -90 degrees, so c = 0 and s = -1, and the point (0, 5) lands at (x + 5, y).
    const double t = -std::atan2(dirX, dirY);
    const double c = std::cos(t);
    const double s = std::sin(t);
    for (const auto& [p, q] : _cannonFirePoints) {
        _cannonFire->doBurst(*_noShiftGroup, x + p * c - q * s, y + p * s + q * c);
    }
}

void ParticleManager::doBubbleTrail(double x, double y, const std::string& trail) {
    if (const auto found = _trails.find(trail); found != _trails.end()) {
        found->second.doBurst(*_shiftGroup, x, y);
    }
}

// Removes live particles, explosions and trails; the single-effect emitters and both groups
// remain.
void ParticleManager::dispose() {
    _explosions.clear();
    _trails.clear();
    _shiftGroup->clearParticles();
    _noShiftGroup->clearParticles();
}

} // namespace controls::sim::particles
