#pragma once

#include "foundation/config/ConfigNode.h"

#include <string>

namespace controls::sim {

/// The switches of one board view. A race fills them from `sim_ui.display.large_sims` or `small_sims`, and the five
/// that name assets from the sound and texture groups.
struct SimControlOptions {
    /// Bits of `simulation::ChangeMask`: the ticks that the owner passes to `SimControl::sync`.
    int updateMask = 0;
    bool showAimLine = true;
    bool showFireQueued = true;
    bool aimLineStopsAtMouse = true;
    double aimLineAlpha = 1;
    bool enableParticles = true;
    bool animateCollisions = true;
    bool animatePopping = true;
    bool animateDropping = true;
    bool animateShifting = true;
    /// Read by no one here; the race screen may.
    bool animateReceived = true;
    bool animateIdle = true;
    bool playSounds = true;
    bool interpolatePaths = true;
    bool interpolateSnapToPlace = true;
    bool compressOnBounce = true;
    bool showSpinner = true;
    bool lowQuality = false;
    std::string aimTexturePageName;
    /// "sound:" and a path; the files are the prefix, a number from 1 and ".mp3".
    std::string popSoundPrefix;
    int popSoundCount = 0;
    std::string bounceSoundPrefix;
    int bounceSoundCount = 0;
    bool smallTextures = false;
    /// "bilinear" or "none".
    std::string textureSmoothing = "bilinear";

    void copy(const SimControlOptions& rhs) { *this = rhs; }
    /// Takes every switch that a display block holds; a missing switch is off. Leaves the five asset fields alone.
    void setFromCfg(const zintar::config::ConfigNode& cfg);
};

} // namespace controls::sim
