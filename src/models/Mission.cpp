/*
 * Copies one mission's configuration entry into the struct; only the coordinates are given a
 * default, which is 0.
 */
#include "models/Mission.h"

namespace models {

void Mission::readConfig(const zintar::config::ConfigNode& data) {
    image = data["image"].text();
    x = data["x"].number(0);
    y = data["y"].number(0);
    dialogueImage = data["dialogue_image"].text();
    dialogueComment = data["dialogue_comment"].integer();
    starsToProceed = data["stars_to_proceed"].integer();
}

} // namespace models
