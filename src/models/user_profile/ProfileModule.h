#pragma once

#include <nlohmann/json_fwd.hpp>

namespace models {

class UserProfile;

/// One named, separately versioned part of the saved profile.
class ProfileModule {
public:
    explicit ProfileModule(int moduleVersion) : _moduleVersion(moduleVersion) {}
    virtual ~ProfileModule() = default;
    ProfileModule(const ProfileModule&) = delete;
    ProfileModule& operator=(const ProfileModule&) = delete;

    int moduleVersion() const { return _moduleVersion; }
    UserProfile* userProfile() const { return _userProfile; }
    void setUserProfile(UserProfile* profile) { _userProfile = profile; }

    virtual void update(double /*deltaTime*/) {}
    virtual void loadDefaults() {}
    /// An object, to which the profile adds the member "version".
    virtual nlohmann::json toJSON() const;
    /// Members that are absent or of the wrong type leave their values as they are. Answers false when one was of the
    /// wrong type, which the game itself never writes: the record was then read only in part.
    virtual bool fromJSON(const nlohmann::json& /*json*/) { return true; }

protected:
    /// Throws when the module belongs to no profile yet.
    void setDirty();

private:
    int _moduleVersion;
    UserProfile* _userProfile = nullptr;
};

} // namespace models
