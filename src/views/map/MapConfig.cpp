/*
 * Copies the map screen's settings out of the configuration tree into a plain struct in one pass,
 * so that later code reads typed members and not keys. The read goes through two small helpers for
 * the shapes that recur: a picture with its text id, and a numbered sound series. The lookups by
 * group and by index work on the filled struct alone and turn a missing entry into 0.
 */
#include "views/map/MapConfig.h"

#include "app/Config.h"

namespace views::map {

namespace {

using zintar::config::ConfigNode;

DialogueLine readLine(const ConfigNode& line) {
    return {line["image"].text(), line["comment"].integer()};
}

// A series is stored flat, as two sibling keys made from its name: "coin" is read from
// "coin_prefix" and "coin_count".
SoundSeries readSeries(const ConfigNode& sounds, const std::string& name) {
    return {sounds[name + "_prefix"].text(), sounds[name + "_count"].integer()};
}

} // namespace

std::vector<std::string> SoundSeries::paths() const {
    std::vector<std::string> paths;
    // File numbers start at 1 and include `count`: a prefix "coin" with a count of 3 gives
    // coin1.mp3, coin2.mp3 and coin3.mp3. A count of 0 or less gives an empty list.
    for (int i = 1; i <= count; ++i) {
        paths.push_back(prefix + std::to_string(i) + ".mp3");
    }
    return paths;
}

MapConfig MapConfig::read() {
    const ConfigNode puzzle = app::Config::at("puzzle_mode");
    const ConfigNode dialogue = puzzle["dialogue"];
    const ConfigNode sounds = app::Config::at("sounds");
    MapConfig config;
    config.texturePath = puzzle["map"]["texture_path"].text();
    config.parallaxPath = puzzle["map"]["parallax"]["texture_path"].text();
    config.defaultGroup = app::Config::at("user.profile.puzzle.default_puzzle_group").text();

    config.intro = readLine(dialogue["intro"]["normal"]);
    config.ending = readLine(dialogue["ending"]["normal"]);
    config.complete = readLine(dialogue["complete"]["normal"]);
    config.tutorialImage = dialogue["tutorial"]["image"].text();
    config.tutorialComments = dialogue["tutorial"]["comments"].integers();

    config.starsForHardMode = puzzle["stars_for_hard_mode"].integer();
    config.endGameAfterPuzzleId = puzzle["end_game_after_puzzle_id"].integer();
    for (const auto& [group, chance] : puzzle["airship_odds"].members()) {
        // `emplace` never overwrites, so if a group came twice its first chance would stay.
        config.airshipOdds.emplace(group, chance.number());
    }
    for (const ConfigNode& set : puzzle["ability_sets"].items()) {
        config.abilitySets.push_back({set["currency"].integer(), set["cost"].integer()});
    }
    config.showRateGameButton = puzzle["show_rate_game_button"].boolean(false);
    config.mascots = controls::map::readMascots(puzzle["mascots"]);
    config.fillers = controls::map::readFillers(puzzle["mascots_filler"]);

    config.unlockSound = sounds["puzzle_unlock"].text();
    config.resultNoteSound = sounds["result_notification"].text();
    config.buttonDownSound = sounds["button_down"].text();
    config.buttonUpSound = sounds["button_up"].text();
    config.trainToot = sounds["train_toot"].text();
    config.coinSounds = readSeries(sounds, "coin");
    config.gemSounds = readSeries(sounds, "gem");
    config.starSounds = readSeries(sounds, "star");
    config.typingSounds = readSeries(sounds, "typing");
    return config;
}

double MapConfig::airshipChance(std::string_view group) const {
    // The map's transparent comparator lets the view be looked up without building a string for
    // it.
    const auto found = airshipOdds.find(group);
    return found == airshipOdds.end() ? 0 : found->second;
}

int MapConfig::tutorialComment(std::size_t index) const {
    // The index is unsigned, so this one comparison covers every bad value, a converted negative
    // one included.
    return index < tutorialComments.size() ? tutorialComments[index] : 0;
}

} // namespace views::map
