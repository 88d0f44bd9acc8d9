#pragma once

#include "models/user_profile/ProfileCipher.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

namespace models {

/// Keeps the profile's JSON in the local store, and never destroys a record that it could not use.
///
/// The stored file is a run of slots, each a string (a profile version in decimal), a 32-bit length and that many
/// enciphered bytes, which hold the JSON text as a string. A save leaves one slot.
class BaseProfile {
public:
    static constexpr const char* STORE_NAME = "mordane.plimbo.userData";

protected:
    /// Takes its key from the setting `user.profile.cipher_key`.
    BaseProfile();
    ~BaseProfile() = default;

    /// Hands `use` the newest record at or below `latestVersion`, if there is one. When it cannot be read, or `use`
    /// throws, this says so on the console and answers false.
    bool doLoad(int latestVersion, const std::function<void(nlohmann::json&)>& use);
    /// False, with a line on the console, when the old record is still the stored one.
    bool doSave(const nlohmann::json& data, int latestVersion);

private:
    ProfileCipher _cipher;
    /// The stored file is damaged or from a newer game, so it is set aside before it is replaced.
    bool _keepStoredFile = false;
};

} // namespace models
