/*
 * Supplies the empty JSON object of a module that saves nothing, and passes a module's changes on
 * to the profile that owns it.
 */
#include "models/user_profile/ProfileModule.h"

#include "foundation/util/Error.h"
#include "models/user_profile/UserProfile.h"

#include <nlohmann/json.hpp>

namespace models {

nlohmann::json ProfileModule::toJSON() const {
    return nlohmann::json::object();
}

void ProfileModule::setDirty() {
    if (!_userProfile) {
        throw zintar::util::Error("A profile module was changed before it was added to a profile");
    }
    _userProfile->setDirty();
}

} // namespace models
