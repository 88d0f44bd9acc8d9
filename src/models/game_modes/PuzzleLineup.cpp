/*
 * Casts one puzzle's race: the constructor picks the rivals, their mascots and the user's look,
 * and the two seating methods pass each character on to a shared routine that equips, names and
 * arms the player. The lineup keeps references to the puzzle and the store items, so both must
 * outlive it.
 */
#include "models/game_modes/PuzzleLineup.h"

#include "foundation/localization/Locale.h"
#include "foundation/util/Error.h"
#include "models/ItemDatabase.h"
#include "models/Player.h"
#include "models/Puzzle.h"
#include "models/StoreItemDatabase.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "platform/Host.h"

#include <fmt/format.h>

namespace models {
namespace {

using zintar::util::Error;

constexpr int USER_NAME_TEXT = 11000;
constexpr double EVEN_ODDS = 0.5;

void equipIfAny(PlayerLoadout& loadout, const Item* item) {
    if (item) {
        loadout.equip(*item);
    }
}

} // namespace

PuzzleLineup::PuzzleLineup(const Puzzle& puzzle, std::string_view group, const PuzzleRules& rules,
                           const PuzzleModeModule& progress, const StoreItemDatabase& looks)
    : _puzzle(puzzle),
      _looks(looks),
      _rivalMascots(rules.rivalMascots(progress.getPuzzleStarCount(PUZZLE_GROUP_NORMAL))),
      _userLook(rules.avatarLook(progress.avatar())),
      _userMascot(progress.lastUsedMascot()) {
    for (const Bot& bot : rules.botsOf(group)) {
        // Leaves out the puzzle's own character, who takes the first rival's seat and would
        // otherwise race twice.
        if (bot.characterItems != puzzle.characterItems) {
            // Each bot goes to a random end of the queue: A, B and C sent to the back, front and
            // back give B, A, C.
            _bots.insert(platform::random() < EVEN_ODDS ? _bots.end() : _bots.begin(), bot);
        }
    }
    // Seating a rival takes the front bot and divides by the number of bots, so the list must not
    // be empty.
    if (_bots.empty()) {
        throw Error(fmt::format("No bot can race in puzzle {} of the group \"{}\"", puzzle.id, group));
    }
}

void PuzzleLineup::seatUser(Player& user, const std::vector<int>& abilities) const {
    seat(user, {_userLook, USER_NAME_TEXT, abilities}, _userMascot);
}

void PuzzleLineup::seatRival(Player& rival) const {
    const int index = rival.id() - PID_ZINTAR0;
    // The puzzle's own character has no abilities of its own, and shares those of the next seat.
    const Bot host{_puzzle.characterItems, _puzzle.characterName, _bots.front().abilities};
    // Rival 0 is the host and the others take the bots in turn, starting over when these run out:
    // with two bots, rivals 1, 2 and 3 get bots 0, 1 and 0.
    seat(rival, index == 0 ? host : _bots[(index - 1) % _bots.size()], _rivalMascots.at(index));
    rival.setEloRating(_puzzle.aiDifficulty.at(index));
}

void PuzzleLineup::seat(Player& player, const Bot& character, int mascotId) const {
    const StoreItem* look = _looks.getStoreItemById(character.characterItems);
    // Checked first, so an unknown look throws before the player is touched.
    if (!look) {
        throw Error(fmt::format("There is no store item {} to dress a character", character.characterItems));
    }
    PlayerLoadout& loadout = player.loadout();
    // Goes on before the look's items, and the mascot after them. A null item is skipped.
    equipIfAny(loadout, _looks.itemDB().random("cannon"));
    for (const Item* item : look->items) {
        loadout.equip(*item);
    }
    equipIfAny(loadout, _looks.itemDB().getItemById(mascotId));
    player.setName(zintar::localization::Locale::text(character.name));
    player.initData().abilities = character.abilities;
}

} // namespace models
