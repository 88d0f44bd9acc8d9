/*
 * Turns pops into delayed shrink animations, sounds and particle bursts. `beginChain` lays out the
 * delays and pans that the following `popBubble` calls consume through `_popCount`. For a blast,
 * `setLineExplosionCenter` has to come before the pops, which measure their delay from that
 * centre, and `update` then counts down the row's own bursts.
 */
#include "controls/sim/Popper.h"

#include "app/Config.h"
#include "controls/sim/BoardSounds.h"
#include "controls/sim/Bubble.h"
#include "controls/sim/particles/ParticleManager.h"
#include "models/Models.h"
#include "platform/Host.h"
#include "shell/App.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>

namespace controls::sim {

namespace {

/// Sounds are heard late by this much, so a chain starts early by a little more.
double outputLatency() {
    app::App* application = app::App::instance();
    return application ? application->soundLatencyFixer().avgLatency() : 0;
}

} // namespace

Popper::Popper(const BoardSounds* sounds, particles::ParticleManager* particleManager)
    : _sounds(sounds), _particles(particleManager) {
    const app::ConfigNode pop = app::Config::at("sim_ui.animation.pop");
    // At least one slot, because `beginChain` writes `_delays[0]` and `popBubble` takes a
    // remainder by this number.
    _maxUnique = std::max(pop["max_unique"].integer(), 1);
    _scaleDuration = pop["scale_duration"].number();
    _scaleTarget = pop["scale_target"].number();
    _staggerMin = pop["stagger_min"].number();
    _staggerMax = pop["stagger_max"].number();
    _timeSpacing = app::Config::at("sim_ui.animation.line_explosion.time_spacing").number();
    const simulation::SimConfig& config = models::Models::simConfig();
    _radius = config.bubbleRadius;
    _boardWidth = config.width();
    _halfPopPanWidth = app::Config::at("audio.sim.pop_pan_width").number() / 2;
    _halfChainWidth = app::Config::at("audio.sim.pop_chain_width").number() / 2;
    _delays.resize(_maxUnique);
    // One timer per cell of a full row, so a blast at one edge can reach the other: radius 10 and
    // width 200 give 210 / 20, cut to 10.
    _lineTimers.resize(static_cast<std::size_t>((_boardWidth + _radius) / (2 * _radius)));
}

void Popper::beginChain(double panCenter, int count) {
    const double hp = _halfPopPanWidth;
    const double hc = _halfChainWidth;
    double c = panCenter;
    if (count > 1) {
        // Keep the whole spread of the chain inside the pop width.
        double correction = 0;
        // With a half pop width of 0.8, a half chain width of 0.3 and a centre of 0.7, the right
        // end lies 0.2 too far out; the centre moves to 0.5 and the pans become 0.2 and 0.8.
        if (c + hc > hp) {
            correction -= c + hc - hp;
        }
        if (c - hc < -hp) {
            correction -= c - hc + hp;
        }
        c += correction;
        _leftPan.pan = c - hc;
        _rightPan.pan = c + hc;
    } else {
        c = std::clamp(c, -hp, hp);
        _leftPan.pan = _rightPan.pan = c;
    }
    _panCenter = c;
    _chainSize = count;
    _popCount = 0;

    // A latency of 0.1 puts the first slot at 0.12; each later slot adds its own random step to
    // the one before.
    _delays[0] = 1.2 * outputLatency();
    for (std::size_t i = 1; i < _delays.size(); ++i) {
        _delays[i] = _delays[i - 1] + _staggerMin + platform::random() * (_staggerMax - _staggerMin);
    }
}

void Popper::popBubble(Bubble& bubble, bool playSound, bool lineExplosion, double extraDelay) {
    double delay = 0;
    if (lineExplosion) {
        // Rounds the distance to whole cells: with radius 10, a bubble 45 away gives 55 / 20, so 2
        // cells.
        const double dist = _lineCenter.distXY(bubble.x(), bubble.y());
        const int cells = static_cast<int>((dist + _radius) / (2 * _radius));
        delay = cells * _timeSpacing;
    } else {
        // Slots repeat in a long chain: with 8 of them, the ninth pop shares the first one's
        // delay.
        delay = _delays[_popCount % _maxUnique];
    }
    delay += extraDelay;

    // A blast gets its particles from `update`, cell by cell, so its bubbles add none here.
    particles::ParticleManager* burst = lineExplosion ? nullptr : _particles;
    bubble.scale(1, 1, _scaleTarget, _scaleTarget, _scaleDuration, delay, {}, [&bubble, burst](auto&) {
        bubble.setScaleX(0);
        bubble.setScaleY(0);
        if (burst) {
            burst->doPop(bubble);
        }
    });

    if (playSound && _sounds) {
        if (const BubbleSound* special = _sounds->specialFor(bubble.type->code)) {
            if (bubble.destroyed && special->destroyedSound) {
                BoardSounds::play(special->destroyedSound);
            } else if (special->poppedSound) {
                BoardSounds::play(special->poppedSound);
            }
        }
        // Later pops reuse earlier delays, so their sounds would only pile up on those already
        // scheduled.
        if (_popCount < _maxUnique) {
            if (const app::SoundAsset* sound = BoardSounds::pick(_sounds->pops())) {
                BoardSounds::playAt(*sound, delay + _scaleDuration, _popCount % 2 == 0 ? _leftPan : _rightPan);
            }
        }
    }
    // Silent pops count too, so they use up slots and sounds of the chain.
    ++_popCount;
}

void Popper::setLineExplosionCenter(simulation::SimVector center, int radius) {
    _lineCenter = center;
    // Radius 2 and spacing 0.1 give 0.1, 0.2 and 0.3; the zeros after them also cancel what an
    // earlier blast left running.
    for (std::size_t i = 0; i < _lineTimers.size(); ++i) {
        _lineTimers[i] = static_cast<int>(i) <= radius ? static_cast<double>(i + 1) * _timeSpacing : 0;
    }
}

void Popper::update(double delta) {
    for (std::size_t i = 0; i < _lineTimers.size(); ++i) {
        if (_lineTimers[i] <= 0) {
            continue;
        }
        // Stopping at exactly zero makes a cell fire once, as the check above skips it from the
        // next frame on.
        _lineTimers[i] = std::max(_lineTimers[i] - delta, 0.0);
        if (_lineTimers[i] > 0 || !_particles) {
            continue;
        }
        const double step = static_cast<double>(i) * 2 * _radius;
        const double x1 = _lineCenter.x + step;
        const double x2 = _lineCenter.x - step;
        if (x1 > 0 && x1 < _boardWidth) {
            _particles->doLinePop(x1, _lineCenter.y);
        }
        // At cell 0 both sides are the same spot, which the right-hand burst has already covered.
        if (i != 0 && x2 > 0 && x2 < _boardWidth) {
            _particles->doLinePop(x2, _lineCenter.y);
        }
    }
}

void Popper::dispose() {
    _sounds = nullptr;
    _particles = nullptr;
}

} // namespace controls::sim
