/*
 * Turns configuration lists into plain records, one per entry and in the same order, so that
 * callers can pick by position; an empty list gives an empty vector.
 */
#include "controls/map/MapRecords.h"

namespace controls::map {

using zintar::config::ConfigNode;

std::vector<MascotRecord> readMascots(const ConfigNode& list) {
    std::vector<MascotRecord> mascots;
    for (const ConfigNode& entry : list.items()) {
        // The braces fill MascotRecord in the order of its fields, so swapping the two pictures
        // would still compile. Name, large image and stars are read with a fallback, id and small
        // image without one.
        mascots.push_back({entry["id"].integer(), entry["name"].integer(0), entry["small_image"].text(),
                           entry["large_image"].text(""), entry["stars"].integer(0)});
    }
    return mascots;
}

std::vector<FillerRecord> readFillers(const ConfigNode& list) {
    std::vector<FillerRecord> fillers;
    for (const ConfigNode& entry : list.items()) {
        fillers.push_back({entry["small_image"].text()});
    }
    return fillers;
}

std::vector<AvatarRecord> readAvatars(const ConfigNode& list) {
    std::vector<AvatarRecord> avatars;
    for (const ConfigNode& entry : list.items()) {
        avatars.push_back({entry["name"].text(), entry["image"].text()});
    }
    return avatars;
}

std::vector<ModeRecord> readModes(const ConfigNode& list) {
    std::vector<ModeRecord> modes;
    for (const ConfigNode& entry : list.items()) {
        modes.push_back({entry["id"].text(), entry["icon"].text(), entry["title"].integer(0)});
    }
    return modes;
}

} // namespace controls::map
