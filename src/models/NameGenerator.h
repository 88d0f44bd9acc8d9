#pragma once

#include <string>

namespace models {

class PlayerLoadout;

/// Names, from the list `random_names`, for rivals that have none of their own.
class NameGenerator {
public:
    /// The same loadout always gets the same name.
    static std::string generateNameFromLoadout(const PlayerLoadout& loadout);
    /// The index wraps round the list.
    static std::string getNameByIndex(unsigned index);
};

} // namespace models
