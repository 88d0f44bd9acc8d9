#pragma once

#include "controls/sim/Bubble.h"
#include "controls/sim/SimControlOptions.h"
#include "display/Image.h"
#include "display/LoadableSprite.h"
#include "scene/QuadBatch.h"
#include "simulation/SimVector.h"
#include "simulation/game_events/GameEvent.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace simulation {
class Sim;
}

namespace controls::sim {

namespace particles {
class ParticleManager;
}

class AbilitySpinner;
class Aimer;
class BoardSounds;
class BubbleFactory;
class BubbleQuadCollection;
class Dropper;
class IdleJiggler;
class Popper;
class ShiftLayer;
struct SimControlFeel;

/// Draws one player's board from its `Sim`, and animates it between ticks. It only reads the simulation: each bubble is
/// mirrored by a render record of its own, whose animations ride on the simulated position, and every bubble of the
/// board is drawn into one quad batch.
///
/// Order of use: construct; the screen's loader runs the load hooks; `setTexturePage`; `reset` when the game is set
/// up; then `sync` right after each tick of the `Sim` whose changed mask shares a bit with `options().updateMask`, and
/// `update` once a frame after the frame's ticks; `dispose` at the end.
class SimControl : public display::LoadableSprite {
public:
    /// The options are copied; change them later through `options()`.
    explicit SimControl(const SimControlOptions& options);
    ~SimControl() override;

    /// The board page, with the bubbles, the particle strip, "aim_target", "ability_background" and "blank". Give it
    /// before the view is first drawn with bubbles.
    void setTexturePage(std::shared_ptr<scene::TextureAtlas> texturePage);
    /// Forgets every bubble at once and syncs afresh. Slides, particles and the cannon layer stay as they are.
    void reset(const simulation::Sim& sim);
    /// Takes in the tick that the `Sim` has just run, before its next one reuses the events.
    void sync(const simulation::Sim& sim);
    /// One display frame. It moves flying bubbles at most one tick ahead of their simulated place.
    void update(double delta);
    /// While paused, `update` does nothing; `sync` still works.
    void setPaused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }

    void render(scene::Painter& painter) override;
    /// Refills the bubble batch; the draw does it by itself.
    void prepareQuadBatch(double parentAlpha = 1);

    /// Ignores an id without a record.
    void setBubbleVisible(int id, bool visible);
    /// The slide offset of the bubble layer, in board coordinates.
    void getShiftLayerPos(simulation::SimVector& out) const;

    /// -1 until the first sync.
    int simId() const { return _simId; }
    /// Live: a switch acts where it is read (see SimControlOptions).
    SimControlOptions& options() { return _options; }
    const SimControlOptions& options() const { return _options; }
    /// The pointer in board coordinates; (0, 0) until set.
    const simulation::SimVector& mousePos() const { return _mousePos; }
    void setMousePosition(simulation::SimVector p) { _mousePos = p; }
    bool mouseInSimArea() const;
    /// The owner moves it with its cannon; bubbles held by the cannon follow it.
    scene::Node& cannonLayer() { return *_cannonLayer; }
    void setAimLineVisible(bool show);
    /// Radians of a point in board coordinates, as seen from the shot origin: 0 is straight up, positive to the right.
    double getAimAngle(simulation::SimVector localPoint) const;

    /// What the views above read; none where a switch left a part out.
    Aimer* aimer() const { return _aimer.get(); }
    AbilitySpinner* abilitySpinner() const { return _abilitySpinner.get(); }
    /// For an owner that shows the reveal elsewhere on the stage, over the board's machinery.
    const std::shared_ptr<AbilitySpinner>& sharedAbilitySpinner() const { return _abilitySpinner; }
    particles::ParticleManager* particleManager() const { return _particles.get(); }
    display::Image* fireTarget() const { return _fireTarget.get(); }
    /// The render records in drawing order.
    const std::vector<Bubble*>& renderBubbles() const { return _bubbles; }
    /// None for an id without a record.
    Bubble* findBubble(int id) const;

    void dispose() override;

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;

private:
    // The sync and the frame (SimControl.cpp).
    void refresh(Bubble& bubble, const simulation::Bubble& simBubble);
    void freeBubbles();
    bool canFree(const Bubble& bubble) const;
    void sortBubbles();
    void squashAtWall(Bubble& bubble) const;
    void updateTrail(double delta);
    void setPicture(Bubble& bubble);

    // The reactions to one tick's events (SimControlEvents.cpp).
    void handleEvents(const simulation::Sim& sim);
    void handle(const simulation::Sim& sim, const simulation::GameEvent& event, bool& firstExplosion,
                bool& firstLineExplosion);
    void onShifted(const simulation::ShiftedEvent& event);
    void onLineExplosion(const simulation::LineExplosionEvent& event, bool sounds);
    void onCollision(const simulation::Sim& sim, const simulation::CollisionEvent& event);
    void jiggleWalk(const simulation::Sim& sim, const simulation::CollisionEvent& event);
    void visit(const simulation::Sim& sim, const simulation::Bubble& bubble, simulation::SimVector v, int depth);
    int& mark(const simulation::Bubble& bubble);
    void onPopped(const simulation::PoppedEvent& event);
    void onDropped(const simulation::DroppedEvent& event);
    void onFired(const simulation::FiredEvent& event);
    void onReloaded(const simulation::ReloadedEvent& event);
    void onFireQueued(const simulation::Sim& sim, const simulation::FireQueuedEvent& event);
    void onTypeChanged(const simulation::TypeChangedEvent& event);
    void onExplosion(const simulation::ExplosionEvent& event, bool sounds);
    void onAbilityTriggered(const simulation::Sim& sim, const simulation::AbilityTriggeredEvent& event);
    void onTeleportedIn(const simulation::TeleportedInEvent& event);
    void onTeleportedOut(const simulation::TeleportedOutEvent& event);
    Bubble* recordOf(const simulation::Bubble* simBubble) const;

    SimControlOptions _options;
    std::unique_ptr<SimControlFeel> _feel;
    int _simId = -1;
    double _tickLength = 0;
    double _bubbleRadius = 0;
    simulation::SimVector _shotOrigin;
    bool _paused = false;

    // The pool of animations outlives the records, which hand their animations back to it.
    std::unique_ptr<BubbleAnimationPool> _animationPool;
    std::unique_ptr<BubbleFactory> _factory;
    std::unique_ptr<BubbleQuadCollection> _quads;
    std::vector<Bubble*> _bubbles;
    std::unordered_map<int, Bubble*> _bubbleMap;
    Bubble* _firingBubble = nullptr;
    std::shared_ptr<scene::TextureAtlas> _texturePage;

    std::unique_ptr<BoardSounds> _sounds;
    double _forwardTime = 0;
    double _popDelay = 0;
    double _trailCountdown = 0;
    bool _sortNeeded = false;
    simulation::SimVector _mousePos;
    /// The jiggle walk's marks, by simulation bubble; emptied at each walk and kept for its storage.
    std::vector<std::pair<const simulation::Bubble*, int>> _marks;

    std::unique_ptr<particles::ParticleManager> _particles;
    std::unique_ptr<Popper> _popper;
    std::unique_ptr<Dropper> _dropper;
    std::unique_ptr<IdleJiggler> _idleJiggler;

    // The display children, bottom to top.
    std::shared_ptr<ShiftLayer> _shiftLayer;
    std::shared_ptr<scene::QuadBatch> _bubbleBatch;
    std::shared_ptr<display::Sprite> _cannonLayer;
    std::shared_ptr<ShiftLayer> _particleShiftLayer;
    std::shared_ptr<AbilitySpinner> _abilitySpinner;
    std::shared_ptr<display::Sprite> _particleNoShiftLayer;
    std::shared_ptr<Aimer> _aimer;
    std::shared_ptr<display::Image> _fireTarget;
};

} // namespace controls::sim
