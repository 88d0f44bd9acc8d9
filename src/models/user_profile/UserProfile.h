#pragma once

#include "models/user_profile/BaseProfile.h"
#include "models/user_profile/ProfileModule.h"

#include <map>
#include <memory>
#include <string>

namespace models {

/// Everything that the game keeps between runs, in named modules. Setters only mark it as changed; it saves itself at
/// most once a frame.
///
///     profile.addModule<PuzzleModeModule>();
///     profile.load();
///     profile.getModule<PuzzleModeModule>().setCoins(10);
class UserProfile : public BaseProfile {
public:
    UserProfile() = default;
    /// Saves whatever has not reached the store yet, and publishes nothing.
    ~UserProfile();
    UserProfile(const UserProfile&) = delete;
    UserProfile& operator=(const UserProfile&) = delete;

    /// Replaces a module of the same name.
    void addModule(std::string_view name, std::unique_ptr<ProfileModule> module);
    bool hasModule(std::string_view name) const { return _modules.contains(name); }
    /// Null for a miss.
    ProfileModule* getModule(std::string_view name) const;

    // The same by type, under the module's own NAME.

    template <class Module>
    void addModule() {
        addModule(Module::NAME, std::make_unique<Module>());
    }

    template <class Module>
    Module* findModule() const {
        return dynamic_cast<Module*>(getModule(Module::NAME));
    }

    /// Throws when the module is missing.
    template <class Module>
    Module& getModule() const {
        Module* module = findModule<Module>();
        if (!module) {
            failMissing(Module::NAME);
        }
        return *module;
    }

    /// Call once, after the modules were added. A record that cannot be used leaves the defaults.
    void load();
    void update(double deltaTime);
    /// Saves now; if anything had changed, publishes MODEL_USER_PROFILE_CHANGED, even when the save failed.
    void forceSave();
    void resetProfile();
    void setDirty() { _dirty = true; }

    /// The sum of the modules' versions.
    int profileVersion() const;

private:
    [[noreturn]] static void failMissing(std::string_view name);
    void loadDefaults();
    /// False when it could read the record only in part.
    bool readRecord(nlohmann::json& data);
    nlohmann::json buildRecord() const;
    void save();

    std::map<std::string, std::unique_ptr<ProfileModule>, std::less<>> _modules;
    bool _dirty = false;
    bool _lastSaveFailed = false;
};

} // namespace models
