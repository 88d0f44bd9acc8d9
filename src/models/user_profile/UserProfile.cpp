/*
 * Ties the modules to the stored record. Loading sets defaults, converts the record and lets each
 * module read its part; saving gathers every module's JSON under its name. Setters raise `_dirty`,
 * and the next `update` turns that into one save and one message, however many changes there were.
 */
#include "models/user_profile/UserProfile.h"

#include "app/Publisher.h"
#include "foundation/util/Error.h"
#include "models/JsonValues.h"
#include "models/user_profile/ProfileConversions.h"

#include <nlohmann/json.hpp>

namespace models {

UserProfile::~UserProfile() {
    // `forceSave` lowers `_dirty` even when the save failed, so the second flag is what gives such
    // changes a last try.
    if (_dirty || _lastSaveFailed) {
        save();
    }
}

void UserProfile::addModule(std::string_view name, std::unique_ptr<ProfileModule> module) {
    module->setUserProfile(this);
    _modules[std::string(name)] = std::move(module);
}

ProfileModule* UserProfile::getModule(std::string_view name) const {
    const auto found = _modules.find(name);
    return found == _modules.end() ? nullptr : found->second.get();
}

void UserProfile::load() {
    // Members that a record lacks keep their values, so the defaults must be in place first.
    loadDefaults();
    if (!doLoad(profileVersion(), [this](nlohmann::json& data) { return readRecord(data); })) {
        // Some modules may have read their part before the failure.
        loadDefaults();
    }
    _dirty = false;
}

void UserProfile::update(double deltaTime) {
    for (const auto& [name, module] : _modules) {
        module->update(deltaTime);
    }
    if (_dirty) {
        forceSave();
    }
}

void UserProfile::forceSave() {
    save();
    // Lowered whatever the save did, so a failing store is not tried again every frame but at the
    // next change.
    if (std::exchange(_dirty, false)) {
        app::Publisher::send(app::Publisher::MODEL_USER_PROFILE_CHANGED);
    }
}

void UserProfile::resetProfile() {
    loadDefaults();
    setDirty();
}

int UserProfile::profileVersion() const {
    int version = 0;
    for (const auto& [name, module] : _modules) {
        // Raising any module's version raises the sum: versions 1 and 4 give 5, and a step to 5 in
        // the second gives 6.
        version += module->moduleVersion();
    }
    return version;
}

void UserProfile::failMissing(std::string_view name) {
    throw zintar::util::Error("The profile has no module \"" + std::string(name) + '"');
}

void UserProfile::loadDefaults() {
    for (const auto& [name, module] : _modules) {
        module->loadDefaults();
    }
}

bool UserProfile::readRecord(nlohmann::json& data) {
    if (!data.is_object()) {
        throw zintar::util::Error("the record is not a JSON object");
    }
    // Conversion comes first, because the modules read only their current form.
    const bool converted = ProfileConversions::updateProfile(*this, data);
    const nlohmann::json* modules = findMember(data, "modules");
    if (!modules) {
        return converted;
    }
    bool whole = converted && modules->is_object();
    for (const auto& [name, module] : _modules) {
        if (const nlohmann::json* stored = findMember(*modules, name)) {
            // Read before it is combined with `whole`, so one bad module does not keep the later
            // ones from being read.
            const bool read = stored->is_object() && module->fromJSON(*stored);
            whole = whole && read;
        }
    }
    return whole;
}

nlohmann::json UserProfile::buildRecord() const {
    auto modules = nlohmann::json::object();
    for (const auto& [name, module] : _modules) {
        modules[name] = module->toJSON();
        modules[name]["version"] = module->moduleVersion();
    }
    return {{"version", profileVersion()}, {"modules", std::move(modules)}};
}

void UserProfile::save() {
    _lastSaveFailed = !doSave(profileVersion(), [this] { return buildRecord(); });
}

} // namespace models
