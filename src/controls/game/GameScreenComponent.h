#pragma once

#include "app/Publisher.h"
#include "controls/game/GameScreenHost.h"
#include "display/LoadableSprite.h"

#include <vector>

namespace models {
class Player;
}

namespace simulation {
class Sim;
}

namespace controls {

/// One part of the race screen: a board, the clock, the commentary and so on. The screen calls every hook on every
/// component in list order, except that syncSim goes to a board component only for its own board. Each hook's base does
/// nothing.
///
/// A component shares the screen's janitor, so whatever it adds, subscribes or tweens through it ends with the screen.
/// What it makes belongs to the screen, or, when segregated, to a table of its own that the screen owns; either way the
/// screen's load passes reach it and the screen's disposal ends it.
class GameScreenComponent {
public:
    using Players = std::vector<const models::Player*>;

    explicit GameScreenComponent(GameScreenHost& gameScreen, bool segregateChildren = false);
    virtual ~GameScreenComponent();
    GameScreenComponent(const GameScreenComponent&) = delete;
    GameScreenComponent& operator=(const GameScreenComponent&) = delete;

    // The hooks, in the protocol's order.

    /// The screen is being disposed. May be called twice.
    virtual void dispose();
    /// Request assets here, through gameScreen().loader().
    virtual void onLoaderInitialized() {}
    /// The screen and everything loadable in its tree have loaded: build and add display objects.
    virtual void onLoadComplete() {}
    /// A board was reset (after the host passed it to syncSim). Board components ignore other boards.
    virtual void reset(simulation::Sim& /*sim*/) {}
    /// The race's players in seat order; always before loading starts.
    virtual void initCharacters(const Players& /*players*/) {}
    /// A board's tick changed a free bubble, the grid or the cannon; its game events are readable during the call.
    virtual void syncSim(simulation::Sim& /*sim*/) {}
    /// Once per frame while the screen is shown and not paused.
    virtual void update(double /*deltaTime*/) {}
    /// Before each drawing of the screen, also while paused.
    virtual void onRender() {}
    /// In rank order; also when the screen is shown.
    virtual void onStatsChanged(const app::Standings& /*standings*/) {}
    /// The local board ended; once per race.
    virtual void onMainSimGameOver() {}
    /// The countdown ended and the clock starts.
    virtual void onCountdownComplete() {}
    /// The screen was taken off its layer.
    virtual void onGameScreenHide() {}
    /// The screen starts its show animation.
    virtual void onGameScreenAnimateIn() {}
    /// The screen starts its hide animation.
    virtual void onGameScreenAnimateOut() {}
    virtual void onPause(bool /*paused*/) {}
    /// The race screen assembles: pieces slide in.
    virtual void animateIn() {}
    /// Seconds from animateIn until this component's pieces stand in place. The screen reports its assembly, and the
    /// countdown begins, only once every piece has arrived, so that nothing that a hint points at is still on its way.
    virtual double entranceTime() const { return 0; }
    /// Every entrance has ended: whatever still moves snaps into place, and the countdown is placed from here.
    virtual void onAssembled() {}
    /// All games are over: pieces slide out.
    virtual void animateOut() {}

    /// True for the components of one board, which take only their own board's syncSim.
    virtual bool isSimComponent() const { return false; }

protected:
    GameScreenHost& gameScreen() const { return *_gameScreen; }
    display::Janitor& janitor() const { return _gameScreen->janitor(); }
    bool disposed() const { return _gameScreen == nullptr; }

    /// Makes a node (or loader), owned by the component's table but not attached.
    template <class T, class... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments) {
        return _table->make<T>(std::forward<Arguments>(arguments)...);
    }

private:
    GameScreenHost* _gameScreen;
    /// The screen itself, or a never-attached holder that the screen owns.
    display::LoadableSprite* _table;
};

} // namespace controls
