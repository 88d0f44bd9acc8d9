#pragma once

#include "models/user_profile/ProfileCipher.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

namespace platform {
class Store;
}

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
    /// throws, this says so on the console and answers false. When `use` answers false, having read the record only
    /// in part, this says so on the console and the stored file is kept as one that could not be used.
    bool doLoad(int latestVersion, const std::function<bool(nlohmann::json&)>& use);
    /// Stores what `build` answers. When either fails, this says so on the console, leaves the old record and answers
    /// false. The player hears of it (MODEL_USER_PROFILE_NOTICE) at the first failure, at the next save that works,
    /// and whenever a stored file that could not be used is set aside.
    bool doSave(int latestVersion, const std::function<nlohmann::json()>& build);

private:
    /// What the stored file is to the next save.
    enum class StoredFile { Replaceable, Unreadable, Newer, PartlyRead };

    void setStoredFileAside(platform::Store& store);

    ProfileCipher _cipher;
    /// A file that is damaged, from a newer game or read in part is set aside before it is replaced.
    StoredFile _storedFile = StoredFile::Replaceable;
    bool _saveFailing = false;
};

} // namespace models
