/*
 * Turns a loadout into a repeatable name: the ids of the worn items are summed, the sum seeds a
 * generator, and its first draw picks from the configured list.
 */
#include "models/NameGenerator.h"

#include "app/Config.h"
#include "foundation/localization/Locale.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Random.h"
#include "models/PlayerLoadout.h"

namespace models {

std::string NameGenerator::generateNameFromLoadout(const PlayerLoadout& loadout) {
    int sum = 0;
    for (const Item* item : {loadout.cannon(), loadout.arms(), loadout.torso(), loadout.face(), loadout.hair(),
                             loadout.mascot(), loadout.accessories()}) {
        // An empty slot adds 0, and a sum that outgrows an int wraps round.
        sum = zintar::util::wrappingAdd(sum, item ? item->id : 0);
    }
    return getNameByIndex(zintar::util::Random(sum).randInt());
}

std::string NameGenerator::getNameByIndex(unsigned index) {
    const auto names = app::Config::at("random_names");
    if (names.size() == 0) {
        names.fail("needs at least one text id");
    }
    // With 5 names, index 12 picks entry 2.
    return zintar::localization::Locale::text(names.at(index % names.size()).integer());
}

} // namespace models
