#pragma once

#include "foundation/config/ConfigNode.h"

#include <string>

namespace models {

/// One stop on the map, with five puzzles.
struct Mission {
    std::string image;
    double x = 0;
    double y = 0;
    std::string dialogueImage;
    /// A text id.
    int dialogueComment = 0;
    /// The stars, in the whole group, that open the next mission.
    int starsToProceed = 0;

    void readConfig(const zintar::config::ConfigNode& data);
};

} // namespace models
