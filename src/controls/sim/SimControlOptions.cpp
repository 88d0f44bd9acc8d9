/*
 * Turns a display block of the configuration into a board view's switches, folding the three sync
 * keys into one bit mask and the smoothing flag into a name.
 */
#include "controls/sim/SimControlOptions.h"

#include "simulation/game_events/TickReport.h"

namespace controls::sim {

void SimControlOptions::setFromCfg(const zintar::config::ConfigNode& cfg) {
    using simulation::ChangeMask;
    const auto flag = [&cfg](std::string_view key) { return cfg[key].boolean(false); };

    // Cleared first because the lines below can only add bits; without this, a second call would
    // keep bits that the new block leaves out.
    updateMask = 0;
    if (flag("sync.grid_bubble")) {
        updateMask |= ChangeMask::GRID_CHANGED;
    }
    if (flag("sync.non_grid_bubble")) {
        updateMask |= ChangeMask::NON_GRID_BUBBLE;
    }
    if (flag("sync.cannon")) {
        updateMask |= ChangeMask::CANNON_MOVED;
    }
    showAimLine = flag("show_aim_line");
    showFireQueued = flag("show_fire_queued");
    aimLineStopsAtMouse = flag("aim_line_stops_at_mouse");
    // The exception among the keys: when it is missing, the present value stays instead of being
    // switched off.
    aimLineAlpha = cfg["aim_line_alpha"].number(aimLineAlpha);
    enableParticles = flag("enable_particles");
    animateCollisions = flag("animate_collisions");
    animatePopping = flag("animate_popping");
    animateDropping = flag("animate_dropping");
    animateShifting = flag("animate_shifting");
    animateReceived = flag("animate_received");
    animateIdle = flag("animate_idle");
    playSounds = flag("play_sounds");
    interpolatePaths = flag("interpolate_paths");
    interpolateSnapToPlace = flag("interpolate_snap_to_place");
    compressOnBounce = flag("compress_on_bounce");
    showSpinner = flag("show_spinner");
    lowQuality = flag("low_quality");
    smallTextures = flag("small_textures");
    textureSmoothing = flag("texture_smoothing") ? "bilinear" : "none";
}

} // namespace controls::sim
