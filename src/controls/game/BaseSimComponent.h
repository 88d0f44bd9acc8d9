#pragma once

#include "controls/game/GameScreenComponent.h"

#include <memory>
#include <optional>

namespace simulation {
struct ShiftedEvent;
}

namespace controls::sim {
class SimControl;
}

namespace controls {

class Character;
class Mascot;

/// The component of one player's board: it owns the board view, forwards its board's resets and ticks to it, and lets
/// the board's character, mascot and cannon react to what each tick did. Subclasses make the character, mascot and
/// cannon and lay the board out.
class BaseSimComponent : public GameScreenComponent {
public:
    /// The board view is built at once from the display block of its kind, at (x, y) and at that scale.
    BaseSimComponent(GameScreenHost& gameScreen, int id, double x, double y, double scale, bool large);
    ~BaseSimComponent() override;

    int id() const { return _id; }
    double x() const { return _x; }
    double y() const { return _y; }
    /// The board view's size at the component's scale.
    double width() const;
    double height() const;
    sim::SimControl& simControl() const { return *_sim; }
    const std::shared_ptr<sim::SimControl>& sharedSimControl() const { return _sim; }
    /// None until the subclass has made it.
    Character* character() const { return _character.get(); }

    bool isSimComponent() const override { return true; }

    void dispose() override;
    void reset(simulation::Sim& sim) override;
    void syncSim(simulation::Sim& sim) override;
    void onMainSimGameOver() override;
    void onCountdownComplete() override;
    void onPause(bool paused) override;

    /// The emotion of a tick that cleared and received so many bubbles, first match wins; none is empty. `faceOnly`
    /// leaves the arms still. `roll` is a uniform draw from 0 to 3, used only when bubbles came in.
    struct Reaction {
        const char* emotion = nullptr;
        bool animateArms = true;
    };
    static Reaction characterReaction(int cleared, int received, int roll);

protected:
    /// The character and mascot; either may be missing until the subclass has made it.
    std::shared_ptr<Character> _character;
    std::shared_ptr<Mascot> _mascot;
    std::shared_ptr<sim::SimControl> _sim;

    /// Before the board view's own reaction; called for every tick of this board.
    virtual void reactToTick(int cleared, int received);
    /// The cannon follows a board shift. The base has no cannon.
    virtual void moveCannon(const simulation::ShiftedEvent& /*event*/) {}
    virtual void fireCannon() {}
    /// The board's place in standings in rank order, 0 for the lead; none when it is not among them.
    std::optional<int> placeIn(const app::Standings& standings) const;
    /// Where the board stands, once a subclass has worked it out.
    void setPlace(double x, double y) {
        _x = x;
        _y = y;
    }

private:
    int _id;
    double _x;
    double _y;
    double _scale;
};

} // namespace controls
