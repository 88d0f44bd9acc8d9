/*
 * Moves the profile between the local store and two callbacks: a load splits the stored file into
 * slots by version, deciphers one and hands over its JSON, and a save seals freshly built JSON as
 * the only slot. Each load leaves its verdict in `_storedFile`, and the next save reads that
 * verdict to decide whether the old file is set aside before it is replaced. A load therefore
 * belongs before the first save. Exceptions end here, as console lines, a false answer and, for
 * saves, a notice.
 */
#include "models/user_profile/BaseProfile.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "foundation/util/ByteBuffer.h"
#include "foundation/util/Error.h"
#include "models/JsonValues.h"
#include "platform/Host.h"

#include <nlohmann/json.hpp>

#include <map>
#include <system_error>

namespace models {
namespace {

using app::ProfileNotice;
using app::Publisher;
using zintar::util::ByteBuffer;
using zintar::util::Error;

/// Records of this profile version are never read.
constexpr int IGNORED_VERSION = 2;

/// Enciphered records by profile version, the newest first.
using Slots = std::map<int, platform::ByteView, std::greater<>>;

Slots readSlots(ByteBuffer& file) {
    Slots slots;
    // The body runs at least once, so a map that is returned has at least one slot. doLoad relies
    // on this when it reads `slots.begin()` unchecked.
    do {
        const std::optional<int> version = parseInteger(file.readString());
        if (!version || *version < 0) {
            throw Error("the record is damaged");
        }
        // The length is read first, then that many bytes. When a version occurs twice, the later
        // slot wins.
        slots[*version] = file.readBytes(file.readU32());
    } while (file.remaining() > 0);
    return slots;
}

void report(const char* prefix, const std::exception& error) {
    platform::host().console().trace(prefix + std::string(error.what()));
}

} // namespace

BaseProfile::BaseProfile() : _cipher(app::Config::at("user.profile.cipher_key").text()) {}

bool BaseProfile::doLoad(int latestVersion, const std::function<bool(nlohmann::json&)>& use) {
    // Forgets the verdict of an earlier load; the steps below only ever make it worse.
    _storedFile = StoredFile::Replaceable;
    try {
        std::optional<platform::Bytes> stored = platform::host().store().read(STORE_NAME);
        if (!stored) {
            return true;
        }
        ByteBuffer file(std::move(*stored));
        Slots slots = readSlots(file);
        // Must come before the erase: a file whose single slot has the ignored version would leave
        // an empty map, with no first element to look at.
        if (slots.begin()->first > latestVersion) {
            _storedFile = StoredFile::Newer;
        }
        slots.erase(IGNORED_VERSION);
        // Keys run downwards, so lower_bound finds the first version that is not above the wanted
        // one: with slots 7, 5 and 3 and a `latestVersion` of 6, it finds 5.
        if (const auto slot = slots.lower_bound(latestVersion); slot != slots.end()) {
            auto data = nlohmann::json::parse(ByteBuffer(_cipher.decipher(slot->second)).readString());
            // A file already marked Newer keeps that mark, which also gets it set aside.
            if (!use(data) && _storedFile == StoredFile::Replaceable) {
                platform::host().console().trace(
                    "Profile data loaded in part: members of the wrong type were left out");
                _storedFile = StoredFile::PartlyRead;
            }
        }
        return true;
    } catch (const std::exception& error) {
        report("Profile data failed to load: ", error);
        // Replaces even a Newer verdict, so the later notice speaks of a failed load.
        _storedFile = StoredFile::Unreadable;
        return false;
    }
}

bool BaseProfile::doSave(int latestVersion, const std::function<nlohmann::json()>& build) {
    platform::Store& store = platform::host().store();
    try {
        ByteBuffer record;
        // The record is built and sealed in memory before the store is touched, so a failure up to
        // here leaves the old file alone.
        record.writeString(build().dump());
        const platform::Bytes sealed = _cipher.encipher(record.bytes());
        ByteBuffer file;
        file.writeString(std::to_string(latestVersion));
        file.write32(std::ssize(sealed));
        file.writeBytes(sealed);

        if (_storedFile != StoredFile::Replaceable && store.exists(STORE_NAME)) {
            setStoredFileAside(store);
        }
        // Reached only once setting aside has worked; if that throws, the verdict stands and the
        // next save tries again.
        _storedFile = StoredFile::Replaceable;
        store.write(STORE_NAME, file.bytes());
    } catch (const std::exception& error) {
        report("Could not save Shared Object!: ", error);
        // Told once, until a save works again.
        if (!std::exchange(_saveFailing, true)) {
            // Only a system_error carries a code; any other failure is published with 0.
            const auto* systemError = dynamic_cast<const std::system_error*>(&error);
            Publisher::send_p(Publisher::MODEL_USER_PROFILE_NOTICE,
                              {.kind = ProfileNotice::Kind::SaveFailed,
                               .where = store.locate(STORE_NAME),
                               .error = systemError ? systemError->code().value() : 0,
                               .reason = error.what()});
        }
        return false;
    }
    // Only the change from failing to working is published: three failed saves and then a good one
    // give one SaveFailed and one SavedAgain.
    if (std::exchange(_saveFailing, false)) {
        Publisher::send_p(Publisher::MODEL_USER_PROFILE_NOTICE,
                          {.kind = ProfileNotice::Kind::SavedAgain, .where = store.locate(STORE_NAME)});
    }
    return true;
}

void BaseProfile::setStoredFileAside(platform::Store& store) {
    const auto [kind, what] = [&]() -> std::pair<ProfileNotice::Kind, const char*> {
        switch (_storedFile) {
        case StoredFile::Newer:
            return {ProfileNotice::Kind::NewerSetAside, "Profile data of a newer version"};
        case StoredFile::PartlyRead:
            return {ProfileNotice::Kind::PartlyReadSetAside, "Profile data that loaded in part"};
        case StoredFile::Replaceable:
        // doSave does not call this for a replaceable file, so the return below serves unreadable
        // ones.
        case StoredFile::Unreadable:
            break;
        }
        return {ProfileNotice::Kind::UnreadableSetAside, "Profile data that failed to load"};
    }();
    const std::string where = store.locate(store.setAside(STORE_NAME));
    platform::host().console().trace(std::string(what) + " was set aside as " + where);
    Publisher::send_p(Publisher::MODEL_USER_PROFILE_NOTICE, {.kind = kind, .where = where});
}

} // namespace models
