/*
 * Reads a particle effect's settings once, then fills particles with random values drawn around
 * them. The constructor checks the texture list, so doBurst can count on at least one pair.
 * doBurst restarts the texture cycle and asks the group for particles, and emit fills each one and
 * moves the cycle on. The public fields are read during the burst, so a caller sets them before
 * it.
 */
#include "controls/sim/particles/SimEmitter.h"

#include "foundation/util/Error.h"
#include "platform/Host.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace controls::sim::particles {

namespace {

/// Uniform over [-v, v).
double spread(double v) {
    // A zero variance takes no random number, so giving a setting a variance changes which numbers
    // later draws receive.
    return v == 0 ? 0 : (platform::random() * 2 - 1) * v;
}

} // namespace

SimEmitter::SimEmitter(const zintar::config::ConfigNode& params, const zintar::config::ConfigNode& variation) {
    const auto key = [&](std::string_view name) {
        return params.has(name) && variation.has(name) ? variation[name] : params[name];
    };
    _particlesPerBurst = key("particles_per_burst").number(0);
    _scale = key("scale").number(1);
    _scaleVariance = key("scale_variance").number(0);
    _initialSpread = key("initial_spread").number(0);
    _initialSpreadVariance = key("initial_spread_variance").number(0);
    _speed = key("speed").number(0);
    _speedVariance = key("speed_variance").number(0);
    _alpha = key("alpha").number(1);
    _alphaVariance = key("alpha_variance").number(0);
    startTime = key("start_time").number(0);
    startTimeVariance = key("start_time_variance").number(0);
    _lifetime = key("lifetime").number(1);
    _lifetimeVariance = key("lifetime_variance").number(0);
    // A share of the lifetime, not a time: with 0.5, a particle whose drawn lifetime is 2 starts
    // to fade at 1.
    _fadeStartTime = key("fade_start_time").number(0);
    _dampening = key("dampening").number(0);
    _gravity = key("gravity").number(0);
    _colourVarianceUp = key("colour_variance_up").number(0);
    _colourVarianceDown = key("colour_variance_down").number(0);
    vacuumSpeed = key("vacuum_speed").number(0);
    vacuumSpeedVariance = key("vacuum_speed_variance").number(0);
    vacuumX = key("vacuum_x").number(0);
    vacuumY = key("vacuum_y").number(0);
    _randomRotation = key("random_rotation").boolean(false);

    // Without this key the channels keep their current ranges, 0 to 255.
    if (const zintar::config::ConfigNode colour = key("colour"); colour.exists()) {
        const std::vector<int> c = colour.integers();
        if (c.size() != 6) {
            throw zintar::util::Error(colour.path() + ": six integers expected");
        }
        rMin = c[0], rMax = c[1], gMin = c[2], gMax = c[3], bMin = c[4], bMax = c[5];
    }
    const zintar::config::ConfigNode textures = key("textures").required();
    for (const zintar::config::ConfigNode& pair : textures.items()) {
        const std::vector<int> entry = pair.integers();
        if (entry.size() != 2) {
            throw zintar::util::Error(pair.path() + ": a frame and a count expected");
        }
        _textures.emplace_back(entry[0], entry[1]);
    }
    // doBurst takes the first pair and the cycle divides by the number of pairs, so neither could
    // work on an empty list.
    if (_textures.empty()) {
        throw zintar::util::Error(textures.path() + ": at least one frame expected");
    }
}

void SimEmitter::doBurst(SimParticleGroup& group, double x, double y) {
    _texturePair = 0;
    _textureFrame = _textures.front().first;
    _textureCounter = _textures.front().second;
    // The product is cut to a whole number, so 5 with a multiplier of 0.5 gives 2. A group with
    // less room shortens the burst.
    const int count =
        std::min(static_cast<int>(_particlesPerBurst * particlesPerBurstMultiplier), group.capacityLeft());
    if (count <= 0) {
        return;
    }
    group.addParticles([&](SimParticle& particle) { emit(particle, x, y); }, count);
}

void SimEmitter::emit(SimParticle& particle, double x, double y) {
    // Nothing below sets elapsedTime, so without this a particle used before would start already
    // aged.
    particle.reset();
    particle.x = x;
    particle.y = y;

    const double a = platform::random() * 2 * std::numbers::pi;
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    const double speed = (_speed + spread(_speedVariance)) * speedMultiplier;
    particle.xVelocity = speed * sinA;
    particle.yVelocity = speed * cosA;
    // The offset uses the same angle as the velocity, so with positive values particles start away
    // from the point and fly straight outward.
    if (_initialSpread != 0 || _initialSpreadVariance != 0) {
        const double distance = _initialSpread + spread(_initialSpreadVariance);
        particle.x += distance * sinA;
        particle.y += distance * cosA;
    }

    particle.dampening = _dampening;
    particle.scale = _scale + spread(_scaleVariance);
    particle.startTime = startTime + spread(startTimeVariance);
    particle.lifetime = _lifetime + spread(_lifetimeVariance);
    particle.fadeStartTime = particle.lifetime * _fadeStartTime;
    particle.startAlpha = _alpha + spread(_alphaVariance);
    particle.alpha = particle.startAlpha;
    particle.endAlpha = 0;
    if (_randomRotation) {
        particle.rotation = a;
    }
    particle.gravity = _gravity;
    particle.colour = drawColour();

    particle.texture = _textureFrame;
    advanceTextureCycle();

    particle.vacuumSpeed = vacuumSpeed + spread(vacuumSpeedVariance);
    particle.vacuumX = vacuumX;
    particle.vacuumY = vacuumY;
}

std::uint32_t SimEmitter::drawColour() const {
    // One shift serves all three channels, so they brighten or darken together. With 0.1 up, 0.3
    // down and a draw of 0.5 it is -0.1, which takes a base of 100 to 74.5, cut to 74.
    const double shift = -_colourVarianceDown + platform::random() * (_colourVarianceUp + _colourVarianceDown);
    const auto channel = [shift](int least, int greatest) {
        const int base = least == greatest ? least : least + static_cast<int>((greatest - least) * platform::random());
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(base + 255 * shift), 0, 255));
    };
    const std::uint32_t r = channel(rMin, rMax);
    const std::uint32_t g = channel(gMin, gMax);
    const std::uint32_t b = channel(bMin, bMax);
    return r * 65536 + g * 256 + b;
}

// Called after a particle has taken the current frame. Pairs [5, 2] and [7, 1] give frames 5, 5,
// 7, 5, 5, 7 and so on; a count of zero or less still gives its frame to one particle.
void SimEmitter::advanceTextureCycle() {
    if (--_textureCounter > 0) {
        return;
    }
    _texturePair = (_texturePair + 1) % _textures.size();
    _textureFrame = _textures[_texturePair].first;
    _textureCounter = _textures[_texturePair].second;
}

} // namespace controls::sim::particles
