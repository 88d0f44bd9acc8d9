/*
 * Connects one player's simulated board to its view and its reacting figures. Each tick reaches
 * syncSim, which ignores boards with another id, then passes the events to the mascot and cannon,
 * lets the character react to the tick's counts, and updates the view last. The character and
 * mascot are optional and checked before use. After dispose the view is gone too, so the handlers
 * check it and do nothing, while width, height and simControl need it to be there.
 */
#include "controls/game/BaseSimComponent.h"

#include "app/Config.h"
#include "controls/character/Character.h"
#include "controls/character/Mascot.h"
#include "controls/game/TickCounts.h"
#include "controls/sim/SimControl.h"
#include "models/player_stats/PlayerStats.h"
#include "platform/Host.h"
#include "simulation/Sim.h"

#include <array>

namespace controls {

namespace {

// Clears that make the character cheer, from the strongest down.
constexpr int HAPPY_3_CLEARED = 16;
constexpr int HAPPY_2_CLEARED = 13;
constexpr int HAPPY_1_CLEARED = 8;
constexpr int FACE_ONLY_CLEARED = 6;
// The null entry is one of four equally likely draws, so a quarter of the hits bring no reaction.
constexpr std::array<const char*, 4> ANGER = {"angry3", "angry2", "angry1", nullptr};

sim::SimControlOptions optionsFor(bool large) {
    const app::ConfigNode sounds = app::Config::at("sounds");
    sim::SimControlOptions options;
    options.setFromCfg(app::Config::at(large ? "sim_ui.display.large_sims" : "sim_ui.display.small_sims"));
    options.aimTexturePageName = app::Config::at("textures.sim_aim").text();
    options.popSoundPrefix = "sound:" + sounds["pop_prefix"].text();
    options.popSoundCount = static_cast<int>(sounds["pop_count"].number());
    options.bounceSoundPrefix = "sound:" + sounds["bounce_prefix"].text();
    options.bounceSoundCount = static_cast<int>(sounds["bounce_count"].number());
    return options;
}

} // namespace

BaseSimComponent::BaseSimComponent(GameScreenHost& gameScreen, int id, double x, double y, double scale, bool large)
    : GameScreenComponent(gameScreen, true), _id(id), _x(x), _y(y), _scale(scale) {
    _sim = make<sim::SimControl>(optionsFor(large));
    // Scaled at once, so that width and height already give the final size when a subclass lays
    // the board out.
    _sim->setScale(scale);
}

BaseSimComponent::~BaseSimComponent() = default;

double BaseSimComponent::width() const {
    return _sim->width();
}

double BaseSimComponent::height() const {
    return _sim->height();
}

void BaseSimComponent::dispose() {
    _character.reset();
    _mascot.reset();
    _sim.reset();
    GameScreenComponent::dispose();
}

BaseSimComponent::Reaction BaseSimComponent::characterReaction(int cleared, int received, int roll) {
    // The limits are exclusive and tested from the top, so the order matters: 17 gives happy3, 16
    // gives happy2, 13 gives happy1, and 7 or 8 give happy1 on the face alone. With 6 or fewer,
    // the received bubbles decide.
    if (cleared > HAPPY_3_CLEARED) {
        return {"happy3"};
    }
    if (cleared > HAPPY_2_CLEARED) {
        return {"happy2"};
    }
    if (cleared > HAPPY_1_CLEARED) {
        return {"happy1"};
    }
    if (cleared > FACE_ONLY_CLEARED) {
        return {"happy1", false};
    }
    // A single received bubble is not enough to anger the character.
    if (received > 1) {
        return {ANGER.at(static_cast<std::size_t>(roll))};
    }
    return {};
}

void BaseSimComponent::reset(simulation::Sim& sim) {
    if (sim.id() == _id && _sim) {
        _sim->reset(sim);
    }
}

void BaseSimComponent::syncSim(simulation::Sim& sim) {
    if (sim.id() != _id || !_sim) {
        return;
    }
    for (const simulation::GameEvent& event : sim.gameEvents()) {
        if (std::holds_alternative<simulation::ReloadedEvent>(event)) {
            if (_mascot) {
                _mascot->vomit();
            }
        } else if (const auto* shifted = std::get_if<simulation::ShiftedEvent>(&event)) {
            moveCannon(*shifted);
        } else if (std::holds_alternative<simulation::FiredEvent>(event)) {
            fireCannon();
        }
    }
    const TickCounts counts = TickCounts::of(sim);
    reactToTick(counts.cleared, counts.received);
    // The view is synced only if the tick changed something it shows: a mask of 0110 and changes
    // of 0001 share no bit, so the sync is skipped.
    if ((_sim->options().updateMask & sim.changedMask()) != 0) {
        _sim->sync(sim);
    }
}

void BaseSimComponent::reactToTick(int cleared, int received) {
    // The draw is made only when it can matter, so that quiet ticks use no randomness.
    const int roll = cleared <= FACE_ONLY_CLEARED && received > 1
                         ? static_cast<int>(platform::host().random().index(ANGER.size()))
                         : 0;
    const Reaction reaction = characterReaction(cleared, received, roll);
    // Without an emotion nothing is played, so an animation already running is not replaced and
    // the idle timer is not reset.
    if (reaction.emotion && _character) {
        _character->emote(reaction.emotion, reaction.animateArms);
    }
}

std::optional<int> BaseSimComponent::placeIn(const app::Standings& standings) const {
    for (std::size_t place = 0; place < standings.size(); ++place) {
        if (standings[place]->id() == _id) {
            return static_cast<int>(place);
        }
    }
    // Callers have to tell this apart from place 0, which is the lead.
    return std::nullopt;
}

void BaseSimComponent::onMainSimGameOver() {
    if (_sim) {
        _sim->setAimLineVisible(false);
    }
}

void BaseSimComponent::onCountdownComplete() {
    if (_sim) {
        _sim->setAimLineVisible(true);
    }
}

void BaseSimComponent::onPause(bool paused) {
    if (_sim) {
        _sim->setPaused(paused);
    }
}

} // namespace controls
