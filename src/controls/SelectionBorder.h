#pragma once

#include "display/Sprite.h"
#include "display/particles/ParticleGroup.h"
#include "foundation/util/Random.h"

namespace controls {

class SelectionBorder;

/// One particle of a SelectionBorder, placed from the border's clock alone.
class SelectionParticle : public display::particles::Particle {
public:
    void reset() override { *this = SelectionParticle(); }
    bool update(double deltaTime) override;

    const SelectionBorder* parent = nullptr;
    double rotationSpeed = 0;
    double scaleSpeed = 0;
    /// Its place along the border at time 0, from 0 to 1.
    double offset = 0;
};

/// Small particles that march round a rectangle, each turning and pulsing in size, to pick it out. The origin is the
/// rectangle's top-left corner. Its owner calls update once a frame.
class SelectionBorder : public display::Sprite {
public:
    /// How the particles look and move.
    struct Settings {
        int count = 20;
        /// The marched rectangle is this much larger than the selection, and centred on it.
        double borderScale = 1;
        double minScale = 1;
        double maxScale = 1;
        /// Trips round the rectangle a second.
        double marchSpeed = 0.1;
        double alpha = 1;
        /// Turns a second, and the spread of it.
        double rotationSpeed = 0;
        double rotationSpeedVariance = 0;
        /// Size pulses a second, and the spread of it.
        double scaleSpeed = 0;
        double scaleSpeedVariance = 0;
        /// How far apart the pulses of neighbouring particles are.
        double scaleFrequency = 1;
        /// Each from 0 to 1.
        double r = 1;
        double g = 1;
        double b = 1;
    };

    static constexpr std::int32_t RANDOM_SEED = 40;

    SelectionBorder(double width, double height);
    ~SelectionBorder() override;

    /// Only the first call counts. The texture is split into `textureCount` columns, of which the particles take one.
    void setup(const Settings& settings, scene::TexturePtr texture, int textureCount = 1, int textureIdx = 0);
    void update(double delta);

    /// The particles in the border's space, for as long as it lives.
    std::span<const SelectionParticle> particles() const;

    // The particles read these every frame.
    double borderScale = 1;
    double selWidth;
    double selHeight;
    double scaleMin = 1;
    double scaleMax = 1;
    double speed = 0;
    double scaleFrequency = 1;
    /// The border's clock, in seconds.
    double animTime = 0;

private:
    void initParticle(SelectionParticle& particle);

    /// Every border draws its speeds from the one stream, which each new border starts again.
    static inline zintar::util::Random _random{RANDOM_SEED};

    int _count = 0;
    double _particleAlpha = 1;
    std::uint32_t _particleColour = 0xFFFFFF;
    double _rotationSpeed = 0;
    double _rotationSpeedVariance = 0;
    double _scaleSpeed = 0;
    double _scaleSpeedVariance = 0;
    int _textureIdx = 0;
    int _emitted = 0;
    std::shared_ptr<display::particles::ParticleGroup<SelectionParticle>> _particleGroup;
};

} // namespace controls
