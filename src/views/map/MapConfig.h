#pragma once

#include "controls/map/MapRecords.h"
#include "views/map/MapRules.h"

#include <map>
#include <string>
#include <vector>

namespace views::map {

/// A character's picture and a text id.
struct DialogueLine {
    std::string image;
    int comment = 0;
};

/// A numbered series of sound files: prefix, then 1 to count, then ".mp3".
struct SoundSeries {
    std::string prefix;
    int count = 0;

    std::vector<std::string> paths() const;
};

/// What the map reads of the configuration, read once.
struct MapConfig {
    /// Of the story and ui pages.
    std::string texturePath;
    /// Of the parallax map's pages; the first holds the mission pictures.
    std::string parallaxPath;
    /// The group of a profile whose saved one is missing or unknown.
    std::string defaultGroup;

    DialogueLine intro;
    DialogueLine ending;
    DialogueLine complete;
    /// Also speaks the arrows' refusals.
    std::string tutorialImage;
    std::vector<int> tutorialComments;

    int starsForHardMode = 0;
    int endGameAfterPuzzleId = 0;
    /// The chance of the airship after a race with stars, by group.
    std::map<std::string, double, std::less<>> airshipOdds;
    std::vector<AbilitySetPrice> abilitySets;
    bool showRateGameButton = false;
    std::vector<controls::map::MascotRecord> mascots;
    std::vector<controls::map::FillerRecord> fillers;

    std::string unlockSound;
    std::string resultNoteSound;
    std::string buttonDownSound;
    std::string buttonUpSound;
    std::string trainToot;
    SoundSeries coinSounds;
    SoundSeries gemSounds;
    SoundSeries starSounds;
    SoundSeries typingSounds;

    static MapConfig read();

    /// The airship's chance for a group; 0 for a group without one.
    double airshipChance(std::string_view group) const;
    /// The tutorial's line `index`, 0 when it has none.
    int tutorialComment(std::size_t index) const;
};

} // namespace views::map
