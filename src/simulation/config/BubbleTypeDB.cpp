/*
 * Keeps each bubble type in an allocation of its own, so that pointers and references to a type
 * survive later additions, and looks types up through a map that leads to the newest record of a
 * code.
 */
#include "simulation/config/BubbleTypeDB.h"

#include "foundation/util/Error.h"

namespace simulation {

const BubbleType& BubbleTypeDB::getType(std::string_view code) const {
    const auto found = _byCode.find(code);
    if (found == _byCode.end()) {
        throw zintar::util::Error("Invalid bubble type: " + std::string(code));
    }
    return *found->second;
}

BubbleType& BubbleTypeDB::addType(BubbleType type) {
    BubbleType& added = *_types.emplace_back(std::make_unique<BubbleType>(std::move(type)));
    _byCode[added.code] = &added;
    return added;
}

} // namespace simulation
