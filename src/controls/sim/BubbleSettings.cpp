/*
 * Copies a race's bubble size from the simulation's configuration, and its jiggle numbers from the
 * interface's, into one plain value.
 */
#include "controls/sim/BubbleSettings.h"

#include "app/Config.h"
#include "models/Models.h"
#include "simulation/config/SimConfig.h"

namespace controls::sim {

BubbleSettings BubbleSettings::fromConfig() {
    const app::ConfigNode animation = app::Config::at("sim_ui.animation");
    const app::ConfigNode jiggle = animation["jiggle"];
    // Each field is set here, so no struct default remains.
    return {
        .radius = models::Models::simConfig().bubbleRadius,
        .compressionDampening = animation["collision.compression_dampening"].number(),
        .jigglePeriod = jiggle["period"].number(),
        .jiggleDampening = jiggle["dampening"].number(),
        .jiggleCycles = jiggle["cycles"].number(),
    };
}

} // namespace controls::sim
