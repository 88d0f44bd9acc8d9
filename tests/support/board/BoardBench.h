#pragma once

#include "controls/sim/SimControl.h"
#include "simulation/Sim.h"
#include "support/game/GameDriver.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace support {

/// One board of the shipped game drawn by its view over the running game, driven as a race screen drives it: the
/// board ticks at its rate, each tick that concerns the view is synced at once, and the view updates once a frame.
/// Its player aims for the shot that pops and drops the most.
class BoardBench {
public:
    /// What the player's own board shows, as the race screen fills it.
    static controls::sim::SimControlOptions largeOptions();
    static controls::sim::SimControlOptions smallOptions();

    /// Loads the view's assets; the board is set up but has not ticked.
    explicit BoardBench(GameDriver& driver, const controls::sim::SimControlOptions& options = largeOptions(),
                        double scale = 1, int level = 0, int seed = 5);
    ~BoardBench();

    /// Frames of that many seconds, the ticks falling where they fall.
    void play(double seconds, double frameSeconds = 1.0 / 60);
    /// Plays until the condition holds, and answers whether it did.
    bool playUntil(const std::function<bool()>& condition, double seconds, double frameSeconds = 1.0 / 60);
    /// One frame.
    void frame(double frameSeconds = 1.0 / 60);
    /// Until nothing moves on the view and no shot is under way.
    bool settle(double seconds = 10);

    /// While off, the player takes no shots.
    void setShooting(bool shooting) { _shooting = shooting; }
    /// The board stops ticking after this tick, whatever the frames do.
    void setLastTick(int tick) { _lastTick = tick; }
    int shotsFired() const { return _shots; }
    /// How many events of a kind the synced ticks have carried, by `simulation::kindName`.
    int eventsSeen(std::string_view kind) const;

    simulation::Sim& sim() { return *_sim; }
    controls::sim::SimControl& view() { return *_view; }
    const std::shared_ptr<controls::sim::SimControl>& viewPointer() const { return _view; }
    /// The board page, `textures.sim`.
    std::shared_ptr<scene::TextureAtlas> page() const;
    /// Where the view sits on the stage.
    scene::Point origin() const;
    GameDriver& driver() { return _driver; }

    /// Pushes an input stamped for the next tick, as the local player's controller does.
    bool push(simulation::InputEvent event);

private:
    class Holder;

    void think();
    double bestAngle();

    GameDriver& _driver;
    std::unique_ptr<simulation::Sim> _sim;
    std::shared_ptr<Holder> _holder;
    std::shared_ptr<controls::sim::SimControl> _view;
    double _accumulated = 0;
    bool _shooting = true;
    bool _aimed = false;
    int _shots = 0;
    int _lastTick = -1;
    std::map<std::string, int, std::less<>> _events;
};

} // namespace support
