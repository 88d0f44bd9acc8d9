#pragma once

#include "controls/sim/particles/SimEmitter.h"
#include "display/Sprite.h"
#include "scene/TextureAtlas.h"

#include <map>
#include <memory>
#include <string>

namespace controls::sim {
class Bubble;
}

namespace controls::sim::particles {

/// The particle effects of one board view: a group that slides with the board and one that stays put, and an emitter
/// for each effect, read from `sim_ui.animation` when it is made.
class ParticleManager {
public:
    /// The groups are added to the layers, which own them.
    ParticleManager(display::Sprite& shiftLayer, display::Sprite& noShiftLayer, bool smallTextures, bool lowQuality);
    ~ParticleManager();
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    void setTexturePage(const scene::TextureAtlas& atlas);
    void update(double delta);

    /// Moves every sliding particle down by the distance.
    void shiftParticles(double distance);
    void doPop(const Bubble& bubble);
    void doLinePop(double x, double y);
    /// Nothing for a variation that the configuration lacks.
    void doExplosion(double x, double y, int radius, const std::string& variation);
    void doTypeChange(const Bubble& bubble, bool shift, double delay);
    void doAbilityTrigger(double srcX, double srcY, double tgtX, double tgtY);
    /// `dirX`, `dirY` is the shot's unit direction.
    void doCannonFire(double x, double y, double dirX, double dirY);
    /// Nothing for a trail without an emitter, which is every trail in low quality.
    void doBubbleTrail(double x, double y, const std::string& trail);

    void dispose();

    SimParticleGroup& shiftGroup() { return *_shiftGroup; }
    SimParticleGroup& noShiftGroup() { return *_noShiftGroup; }

private:
    std::string _textureName;
    int _textureCount = 1;
    std::shared_ptr<SimParticleGroup> _shiftGroup;
    std::shared_ptr<SimParticleGroup> _noShiftGroup;
    std::map<std::string, SimEmitter, std::less<>> _explosions;
    std::unique_ptr<SimEmitter> _pop;
    std::unique_ptr<SimEmitter> _typeChange;
    std::unique_ptr<SimEmitter> _lineExplosion;
    std::unique_ptr<SimEmitter> _abilityTrigger;
    std::unique_ptr<SimEmitter> _cannonFire;
    /// [across to the left, along the shot].
    std::vector<std::pair<double, double>> _cannonFirePoints;
    std::map<std::string, SimEmitter, std::less<>> _trails;
};

} // namespace controls::sim::particles
