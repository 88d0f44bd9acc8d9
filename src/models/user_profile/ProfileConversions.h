#pragma once

#include <nlohmann/json_fwd.hpp>

namespace models {

class UserProfile;

/// Brings a record that an earlier version of the game saved up to the versions of the profile's modules.
class ProfileConversions {
public:
    /// Changes `data` in place. Throws "Failed to update profile" when no steps lead from a stored version. Answers
    /// false when a part of an earlier record was of the wrong type, and left out.
    static bool updateProfile(const UserProfile& profile, nlohmann::json& data);
};

} // namespace models
