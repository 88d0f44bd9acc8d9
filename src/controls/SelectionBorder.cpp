/*
 * Places particles round a rectangle from a running clock instead of moving them step by step.
 * setup copies the look, creates the group and gives each particle its offset and speeds; after
 * that update advances the clock and passes the frame to the group, whose particles read the
 * border's public fields through their parent pointer. Until setup, update advances the clock
 * alone and particles returns an empty span.
 */
#include "controls/SelectionBorder.h"

#include <cmath>
#include <numbers>

namespace controls {

namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double CHANNEL_MAX = 255;

/// Leaves the fraction of a value of 1 or more, and anything smaller as it is.
double frac(double value) {
    return value >= 1 ? value - std::floor(value) : value;
}

std::uint32_t channel(double share) {
    return static_cast<std::uint32_t>(std::trunc(share * CHANNEL_MAX));
}

} // namespace

SelectionBorder::SelectionBorder(double width, double height) : selWidth(width), selHeight(height) {
    // Restarts the shared stream, so a border that is set up right after it is made gets the same
    // speeds each time.
    _random.srand(RANDOM_SEED);
}

SelectionBorder::~SelectionBorder() = default;

void SelectionBorder::setup(const Settings& settings, scene::TexturePtr texture, int textureCount, int textureIdx) {
    if (_particleGroup) {
        return;
    }
    // Must be set before the particles are added, since initParticle divides by it.
    _count = settings.count;
    borderScale = settings.borderScale;
    scaleMin = settings.minScale;
    scaleMax = settings.maxScale;
    speed = settings.marchSpeed;
    _particleAlpha = settings.alpha;
    _rotationSpeed = settings.rotationSpeed;
    _rotationSpeedVariance = settings.rotationSpeedVariance;
    _scaleSpeed = settings.scaleSpeed;
    _scaleSpeedVariance = settings.scaleSpeedVariance;
    scaleFrequency = settings.scaleFrequency;
    // Packed as 0xRRGGBB. A share above 1 would spill into the neighbouring channel.
    _particleColour = channel(settings.r) << 16 | channel(settings.g) << 8 | channel(settings.b);
    _textureIdx = textureIdx;

    _particleGroup = add<display::particles::ParticleGroup<SelectionParticle>>(_count);
    _particleGroup->setTexture(std::move(texture), textureCount);
    _particleGroup->addParticles([this](SelectionParticle& particle) { initParticle(particle); }, _count);
}

void SelectionBorder::initParticle(SelectionParticle& particle) {
    // Comes first because it wipes every field, the parent included.
    particle.reset();
    particle.texture = _textureIdx;
    particle.alpha = _particleAlpha;
    particle.colour = _particleColour;
    particle.parent = this;
    // A draw of 0.75 with a speed of 2 and a variance of 0.4 gives 2.2.
    particle.rotationSpeed = _rotationSpeed + (2 * _random.randNumber() - 1) * _rotationSpeedVariance;
    particle.scaleSpeed = _scaleSpeed + (2 * _random.randNumber() - 1) * _scaleSpeedVariance;
    // Evenly spaced along the border to begin with.
    particle.offset = static_cast<double>(_emitted) / _count;
    ++_emitted;
}

void SelectionBorder::update(double delta) {
    // The clock moves first, so that the particles are placed for this frame and not the last.
    animTime += delta;
    if (_particleGroup) {
        _particleGroup->update(delta);
    }
}

std::span<const SelectionParticle> SelectionBorder::particles() const {
    if (!_particleGroup) {
        return {};
    }
    return _particleGroup->particles();
}

bool SelectionParticle::update(double /*deltaTime*/) {
    const SelectionBorder& border = *parent;
    const double t = border.animTime;
    const double width = border.selWidth * border.borderScale;
    const double height = border.selHeight * border.borderScale;

    const double march = frac(t * border.speed + offset);
    rotation = frac(t * rotationSpeed + offset) * FULL_TURN;
    const double pulse = frac(t * scaleSpeed + offset * border.scaleFrequency);
    // Brings the sine from -1..1 to 0..1: a pulse of 0.25 gives the largest scale, 0.75 the
    // smallest.
    const double size = (std::sin(pulse * FULL_TURN) + 1) / 2;
    scale = border.scaleMin + (border.scaleMax - border.scaleMin) * size;

    // Clockwise from the top-left corner.
    const double d = (2 * width + 2 * height) * march;
    // On a 100 by 50 rectangle a march of 0.4 makes d 120, which is 20 down the right side.
    if (d < width) {
        x = d;
        y = 0;
    } else if (d < width + height) {
        x = width - 1;
        y = d - width;
    } else if (d < 2 * width + height) {
        x = width - 1 - (d - width - height);
        y = height - 1;
    } else {
        x = 0;
        y = height - 1 - (d - 2 * width - height);
    }
    // Centres the scaled rectangle on the selection: a width of 100 at a scale of 1.2 shifts by
    // -10.
    x += -(width - border.selWidth) / 2;
    y += -(height - border.selHeight) / 2;
    // A border's particles live as long as the border.
    return false;
}

} // namespace controls
