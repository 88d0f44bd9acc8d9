/*
 * Turns notices about the stored profile into boxes and toasts. onNotice only queues them, after
 * cancelling out failures that a later good save has made stale, and onUpdate tells at most one
 * per update, the oldest first. The race subscriptions keep a flag that holds the whole queue back
 * while a race runs. The number of the last failure box links the two halves: onUpdate stores it
 * and onNotice uses it to close that box, and no other, once saving works again.
 */
#include "contexts/SavedGameComponent.h"

#include "contexts/MessageBoxComponent.h"
#include "contexts/NotificationComponent.h"
#include "foundation/localization/Locale.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <initializer_list>

namespace contexts {

namespace {

using app::ProfileNotice;
using zintar::localization::Locale;

constexpr int TEXT_DISK_FULL = 1400;
constexpr int TEXT_FOLDER_LOCKED = 1401;
constexpr int TEXT_FILE_FOR_FOLDER = 1402;
constexpr int TEXT_CANNOT_SAVE = 1403;
constexpr int TEXT_SAVED_AGAIN = 1404;
constexpr int TEXT_UNREADABLE_SET_ASIDE = 1405;
constexpr int TEXT_NEWER_SET_ASIDE = 1406;
constexpr int TEXT_PLAY_ON = 1407;
constexpr int TEXT_PARTLY_READ_SET_ASIDE = 1408;

/// The folder of a place, which for a store of no folder is the place itself.
std::string folderOf(const std::string& where) {
    // "/home/a/save.dat" gives "/home/a", while a bare "save" has no parent and is returned as it
    // is.
    const std::string folder = std::filesystem::path(where).parent_path().string();
    return folder.empty() ? where : folder;
}

// Sorts the errno value of a failed save by what the player can do about it. Codes that are not
// listed get the general text.
int failureText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return TEXT_DISK_FULL;
    case EROFS:
    case EACCES:
    case EPERM:
        return TEXT_FOLDER_LOCKED;
    case ENOTDIR:
    case EEXIST:
        return TEXT_FILE_FOR_FOLDER;
    default:
        return TEXT_CANNOT_SAVE;
    }
}

std::string textOf(const ProfileNotice& notice) {
    // The folder and the file apart, so that the text can break between them.
    const std::string file = std::filesystem::path(notice.where).filename().string();
    switch (notice.kind) {
    case ProfileNotice::Kind::SaveFailed:
        return Locale::filledIn(failureText(notice.error), {{"folder", folderOf(notice.where)}});
    case ProfileNotice::Kind::UnreadableSetAside:
        return Locale::filledIn(TEXT_UNREADABLE_SET_ASIDE, {{"folder", folderOf(notice.where)}, {"file", file}});
    case ProfileNotice::Kind::NewerSetAside:
        return Locale::filledIn(TEXT_NEWER_SET_ASIDE, {{"folder", folderOf(notice.where)}, {"file", file}});
    case ProfileNotice::Kind::PartlyReadSetAside:
        return Locale::filledIn(TEXT_PARTLY_READ_SET_ASIDE, {{"folder", folderOf(notice.where)}, {"file", file}});
    case ProfileNotice::Kind::SavedAgain:
        // Leaves the switch for the text after it, the only one that names no folder or file.
        break;
    }
    return Locale::text(TEXT_SAVED_AGAIN);
}

} // namespace

SavedGameComponent::SavedGameComponent(MessageBoxComponent& messageBox, NotificationComponent& notifications)
    : _messageBox(messageBox), _notifications(notifications) {}

void SavedGameComponent::onInit() {
    janitor().subscribe(app::Publisher::MODEL_USER_PROFILE_NOTICE, this, &SavedGameComponent::onNotice);
    janitor().subscribe(app::Publisher::MODEL_GAME_START, [this] { _racing = true; });
    janitor().subscribe(app::Publisher::MODEL_ALL_GAMES_OVER, [this] { _racing = false; });
    // A cancelled race must clear the flag as well, or the queue would stay blocked until a later
    // race ended.
    janitor().subscribe(app::Publisher::MODEL_GAME_CANCELLED, [this] { _racing = false; });
}

void SavedGameComponent::onNotice(const ProfileNotice& notice) {
    if (notice.kind == ProfileNotice::Kind::SavedAgain) {
        // A failure that the player has not heard of yet is over: neither needs telling.
        const auto failures = std::ranges::remove(_waiting, ProfileNotice::Kind::SaveFailed, &ProfileNotice::kind);
        if (!failures.empty()) {
            _waiting.erase(failures.begin(), failures.end());
            return;
        }
        // Another box may have taken the display since, so the number is checked before anything
        // is hidden.
        if (_failureBox && _messageBox.isShowing(*_failureBox)) {
            _messageBox.hideMessageBox();
        }
        _failureBox.reset();
    }
    _waiting.push_back(notice);
}

void SavedGameComponent::onUpdate(double /*deltaTime*/) {
    // Both a box and a toast would keep touches from the board.
    if (_waiting.empty() || _racing) {
        return;
    }
    const ProfileNotice& notice = _waiting.front();
    // A toast needs no free message box, so good news goes out even while a question is up.
    if (notice.kind == ProfileNotice::Kind::SavedAgain) {
        _notifications.queueMessage(textOf(notice));
    } else if (_messageBox.isFree()) {
        const int box = _messageBox.showMessageBox(textOf(notice), "", {Locale::text(TEXT_PLAY_ON)},
                                                   {[this] { _messageBox.hideMessageBox(); }});
        if (notice.kind == ProfileNotice::Kind::SaveFailed) {
            _failureBox = box;
        }
    } else {
        // The notice stays at the front and is tried again on the next update.
        return;
    }
    // Popped last, because the notice above is a reference to the front element.
    _waiting.pop_front();
}

} // namespace contexts
