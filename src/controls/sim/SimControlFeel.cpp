/*
 * Reads the board's measures and the `sim_ui` animation settings into one plain struct, so that
 * the event handlers can use ready numbers without looking up the configuration.
 */
#include "controls/sim/SimControlFeel.h"

#include "app/Config.h"
#include "models/Models.h"
#include "simulation/config/SimConfig.h"

namespace controls::sim {

SimControlFeel SimControlFeel::fromConfig() {
    const simulation::SimConfig& config = models::Models::simConfig();
    const app::ConfigNode animation = app::Config::at("sim_ui.animation");
    const app::ConfigNode jiggle = animation["jiggle"];
    SimControlFeel feel;
    feel.bubbles = BubbleSettings::fromConfig();
    feel.boardWidth = config.width();
    feel.rowHeight = config.rowHeight();
    feel.shiftSpeed = app::Config::getSimShiftSpeed(config.rowHeight());
    feel.trailInterval = animation["bubble_trail.interval"].number();
    feel.exaggeration = animation["compression.exaggeration"].number();
    // The setting is in hundredths: an amount of 5 becomes 0.05 of the shot's speed.
    feel.jiggleAmount = 0.01 * jiggle["amount"].number();
    feel.jiggleDepth = jiggle["depth"].integer();
    feel.jiggleRigidity = jiggle["rigidity"].number();
    // Half the length of the whole jiggle, times a factor: a period of 0.2, 3 cycles and a
    // multiplier of 0.5 give 0.15 s.
    feel.snapTime = jiggle["period"].number() * jiggle["cycles"].number() / 2 * animation["snap.time_mult"].number();
    feel.reloadScaleStart = animation["reload.scale_start"].number();
    feel.reloadScaleTime = animation["reload.scale_time"].number();
    // Falls back to 0 when missing, which makes onFireQueued show the target however short the
    // wait.
    feel.fireTargetMinShowTime = animation["aim.aim_target.min_show_time"].number(0);
    feel.typeChangePopDelay = animation["type_change.pop_delay"].number();
    feel.bubbleChangeDelay = animation["ability_trigger.bubble_change_delay"].number();
    feel.cannonEndDistance = app::Config::at("sim_ui.cannon.cannon_end_dist_from_origin").number();
    return feel;
}

} // namespace controls::sim
