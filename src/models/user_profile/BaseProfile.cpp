#include "models/user_profile/BaseProfile.h"

#include "app/Config.h"
#include "foundation/util/ByteBuffer.h"
#include "foundation/util/Error.h"
#include "models/JsonValues.h"
#include "platform/Host.h"

#include <nlohmann/json.hpp>

#include <map>

namespace models {
namespace {

using zintar::util::ByteBuffer;
using zintar::util::Error;

/// Records of this profile version are never read.
constexpr int IGNORED_VERSION = 2;

/// Enciphered records by profile version, the newest first.
using Slots = std::map<int, platform::ByteView, std::greater<>>;

Slots readSlots(ByteBuffer& file) {
    Slots slots;
    do {
        const std::optional<int> version = parseInteger(file.readString());
        if (!version || *version < 0) {
            throw Error("the record is damaged");
        }
        slots[*version] = file.readBytes(file.readU32());
    } while (file.remaining() > 0);
    return slots;
}

bool fileExists(platform::Store& store) {
    try {
        return store.read(BaseProfile::STORE_NAME).has_value();
    } catch (const std::exception&) {
        return true;
    }
}

void report(const char* prefix, const std::exception& error) {
    platform::host().console().trace(prefix + std::string(error.what()));
}

} // namespace

BaseProfile::BaseProfile() : _cipher(app::Config::at("user.profile.cipher_key").text()) {}

bool BaseProfile::doLoad(int latestVersion, const std::function<void(nlohmann::json&)>& use) {
    _keepStoredFile = false;
    try {
        std::optional<platform::Bytes> stored = platform::host().store().read(STORE_NAME);
        if (!stored) {
            return true;
        }
        ByteBuffer file(std::move(*stored));
        Slots slots = readSlots(file);
        _keepStoredFile = slots.begin()->first > latestVersion;
        slots.erase(IGNORED_VERSION);
        if (const auto slot = slots.lower_bound(latestVersion); slot != slots.end()) {
            auto data = nlohmann::json::parse(ByteBuffer(_cipher.decipher(slot->second)).readString());
            use(data);
        }
        return true;
    } catch (const std::exception& error) {
        report("Profile data failed to load: ", error);
        _keepStoredFile = true;
        return false;
    }
}

bool BaseProfile::doSave(int latestVersion, const std::function<nlohmann::json()>& build) {
    try {
        ByteBuffer record;
        record.writeString(build().dump());
        const platform::Bytes sealed = _cipher.encipher(record.bytes());
        ByteBuffer file;
        file.writeString(std::to_string(latestVersion));
        file.write32(std::ssize(sealed));
        file.writeBytes(sealed);

        platform::Store& store = platform::host().store();
        if (_keepStoredFile && fileExists(store)) {
            store.setAside(STORE_NAME);
        }
        _keepStoredFile = false;
        store.write(STORE_NAME, file.bytes());
        return true;
    } catch (const std::exception& error) {
        report("Could not save Shared Object!: ", error);
        return false;
    }
}

} // namespace models
