#pragma once

namespace controls::sim {

/// What every render bubble of a race shares: its size and how it jiggles. Read once from the configuration.
struct BubbleSettings {
    /// `bubbleRadius` of the race's SimConfig.
    double radius = 0;
    /// `sim_ui.animation.collision.compression_dampening`: a jiggle squashes a bubble by its displacement divided by
    /// (2 + this) radii.
    double compressionDampening = 0;
    /// `sim_ui.animation.jiggle`.
    double jigglePeriod = 1;
    double jiggleDampening = 4;
    double jiggleCycles = 2;

    /// Reads the race's radius and `sim_ui.animation`.
    static BubbleSettings fromConfig();
};

} // namespace controls::sim
