#pragma once

#include "controls/sim/BubbleSettings.h"

namespace controls::sim {

/// The timings and sizes that a board view reads of `sim_ui` once, when it is made.
struct SimControlFeel {
    BubbleSettings bubbles;
    /// Board coordinates.
    double boardWidth = 0;
    double rowHeight = 0;
    /// Points a second at which the board slides after a scroll.
    int shiftSpeed = 1;
    double trailInterval = 0;
    double exaggeration = 0;
    /// `jiggle.amount` as a share of the shot's speed.
    double jiggleAmount = 0;
    int jiggleDepth = 0;
    double jiggleRigidity = 0;
    /// Seconds for a landed shot to glide into its cell.
    double snapTime = 0;
    double reloadScaleStart = 1;
    double reloadScaleTime = 0;
    double fireTargetMinShowTime = 0;
    double typeChangePopDelay = 0;
    double bubbleChangeDelay = 0;
    double cannonEndDistance = 0;

    static SimControlFeel fromConfig();
};

} // namespace controls::sim
