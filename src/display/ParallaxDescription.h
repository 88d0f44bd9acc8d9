#pragma once

#include "foundation/config/ConfigNode.h"
#include "scene/QuadShape.h"

#include <optional>
#include <string>
#include <vector>

namespace zintar::display {

/// One layer of a parallax map: a picture, or an empty container for the map's owner to fill.
struct ParallaxLayerDescription {
    /// 0 is in every mode.
    int mode = 0;
    std::optional<std::string> container;
    std::string image;
    double x = 0;
    /// Upward from the bottom of the view.
    double y = 0;
    /// 1 moves with the map; 0 stands still on the screen.
    double speed = 1;
    double scaleX = 1;
    double scaleY = 1;
    int tileX = 1;
    int tileY = 1;
    bool loop = false;
    bool mirror = false;
    /// "x" or "y".
    std::optional<std::string> stretch;
    /// The layer's own drift, in map units per second.
    double motionX = 0;
};

/// A parallax map as the configuration describes it.
struct ParallaxDescription {
    static ParallaxDescription read(const config::ConfigNode& map);

    double maxX = 0;
    double maxY = 0;
    int pageCount = 0;
    /// Page i is this, followed by i and ".png".
    std::string texturePath;
    /// For each page, the scroll upward from which its pictures may come into view; the pages of a high one are loaded
    /// only as the scroll nears it, and given up once it has gone well below. Pages past the list's end are for 0.
    std::vector<double> pageFromY;
    /// For each page, the one mode whose layers it serves, or 0 for every mode: once a mode is chosen, a page of
    /// another is given up, and asked for again when its mode comes.
    std::vector<int> pageModes;
    std::optional<scene::Colour> backgroundColor;
    /// From the back to the front.
    std::vector<ParallaxLayerDescription> layers;
};

} // namespace zintar::display
