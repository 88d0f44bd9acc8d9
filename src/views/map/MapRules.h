#pragma once

// The puzzle map's rules, apart from its pictures: which signs are locked, which missions and groups are open, and
// what a press of an arrow, a swipe or a mission asks for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace views::map {

inline constexpr int SIGNS_PER_MISSION = 5;
inline constexpr int NONE = -1;
inline constexpr std::string_view GROUP_NORMAL = "normal";
inline constexpr std::string_view GROUP_HARD = "hard";
inline constexpr std::string_view GROUP_BONUS = "bonus";
/// A swipe must travel farther than this to turn the map.
inline constexpr double SWIPE_THRESHOLD = 200;

inline int missionOf(int signIndex) {
    return signIndex / SIGNS_PER_MISSION;
}

/// What the map knows of the player's progress in the group it shows.
struct MapState {
    std::string mode;
    int missionCount = 0;
    int currentMission = 0;
    int unlockUptoMission = 0;
    int starsUntilUnlock = 0;
    int nextIncompletePuzzleIndex = NONE;
    int starsUntilHardMode = 0;
    /// The sign drawn locked until its unlock has been played.
    int unlockPuzzle = NONE;

    bool isNormal() const { return mode == GROUP_NORMAL; }
    bool isHard() const { return mode == GROUP_HARD; }
    bool isBeforeLastMission() const { return currentMission < missionCount - 1; }
    bool isLastMission() const { return currentMission == missionCount - 1; }
    bool hasNextIncomplete() const { return nextIncompletePuzzleIndex != NONE; }
    /// The next incomplete sign lies beyond the missions that stars have opened.
    bool nextIncompleteBeyondOpened() const {
        return nextIncompletePuzzleIndex >= SIGNS_PER_MISSION * (unlockUptoMission + 1);
    }
};

/// One refresh of the progress, as read from the profile.
struct ProgressInput {
    /// The puzzle id and the stored stars of each sign, in the sign list's order.
    std::vector<int> ids;
    std::vector<int> stars;
    /// `stars_to_proceed` of each mission.
    std::vector<int> starsToProceed;
    int groupStars = 0;
    /// Asks for the map to be placed at the sign of the last puzzle; none leaves it where it is.
    bool place = false;
    /// The profile's last puzzle id.
    int lastPuzzle = NONE;
    /// The last race gave its puzzle its first stars.
    bool unlockNext = false;
};

/// What a refresh decided. It has already been written into the state.
struct ProgressResult {
    std::vector<bool> locked;
    /// Sign indices whose centres the villain is put at, at once, in order.
    std::vector<int> villainPlacements;
    /// The sign that the map centres on, and the train jumps to.
    std::optional<int> target;
    bool hideVillain = false;
};

/// The progress refresh. A placing refresh forgets the pending sign before it looks again.
ProgressResult updateProgress(MapState& state, const ProgressInput& input);

/// The normal stars still missing for the hard group, never below 0.
int starsUntilHardMode(int starsForHardMode, int normalStars);

/// Whether the next arrow wears its locked picture, and whether the star badge shows on it with the stars that a press
/// would ask for.
struct NextArrowLook {
    bool locked = false;
    bool badge = false;
    int starsMissing = 0;
    /// Open, and the way on is the night line rather than a next stop: the arrow wears the night line's moon.
    bool night = false;
};

struct ArrowVisibility {
    bool previous = false;
    bool next = false;
    NextArrowLook look;
};

ArrowVisibility arrowVisibility(const MapState& state);

/// What a press of the next or previous arrow, or a swipe, asks the map to do.
enum class ArrowAction {
    Nothing,
    /// Scroll to the mission before or after.
    Scroll,
    /// Dialogue 10650: play what is open first.
    RefusePlayFirst,
    /// Dialogue 10651, the stars missing, 10652.
    RefuseStars,
    /// Dialogue 10653, the normal stars missing, 10654.
    RefuseHard,
    /// Fade to the hard group's first puzzle.
    EnterHard,
    /// Fade back to the normal group.
    LeaveHard,
};

ArrowAction nextArrowAction(const MapState& state);
ArrowAction previousArrowAction(const MapState& state);

/// The mode list's choice. `goToEnd` is implied: entering the hard group from the list goes to its last puzzle.
ArrowAction modeChangeAction(const MapState& state, std::string_view mode);

/// What holds a swipe back: the map at its left end or something over it.
struct SwipeGuard {
    bool mapAtLeftEnd = false;
    bool overlayUp = false;
};

/// Which arrow a swipe from `startX` to `endX` acts as: +1 the next, -1 the previous, 0 none.
int swipeDirection(double startX, double endX, const SwipeGuard& guard);

/// Where the train and villain go when the map turns to a mission: its fourth sign, or the nearest unlocked sign
/// before it. NONE when there is none.
int missionStandIndex(int mission, const std::vector<bool>& locked);

/// What a press on a mission's picture shows.
enum class MissionDialogue {
    None,
    /// The story comment of the sign at `signIndex`.
    Sign,
    /// The mission's own dialogue.
    Mission,
};

struct MissionClick {
    MissionDialogue dialogue = MissionDialogue::None;
    int signIndex = NONE;
};

/// `comments` are the story comment ids of every sign of the group.
MissionClick missionClick(const MapState& state, int mission, const std::vector<int>& stars,
                          const std::vector<int>& comments);

/// The wizard's tutorial hooks of the first puzzles.
enum class TutorialStep { None, AnimatingIn, AbilityMenu };

struct TutorialHook {
    TutorialStep step = TutorialStep::None;
    /// 0 to 2: which tutorial comment the hook shows.
    int comment = 0;
    /// For the third hook: one flag for each ability set, true when it is locked.
    std::vector<bool> abilityLocks;
};

struct AbilitySetPrice {
    int currency = 0;
    int cost = 0;
};

struct SelectionFacts {
    int signIndex = NONE;
    int puzzleId = 0;
    int stars = 0;
    /// The wizard's count of unlocked mascots.
    int mascotCount = 0;
    bool newMascot = false;
    int gems = 0;
};

TutorialHook tutorialHook(const MapState& state, const SelectionFacts& facts, const std::vector<AbilitySetPrice>& sets);

/// One line of the result flash.
struct ResultNote {
    std::string text;
    std::string icon;
};

struct Earnings {
    int coinPopped = 0;
    int coinBonus = 0;
    int gemPopped = 0;
    int gemBonus = 0;
};

/// The notes after a race, in the order of the flash. The texts carry their own spacing.
std::vector<ResultNote> resultNotes(const Earnings& earnings);

/// What the dismissal of the result flash leads to.
enum class Closing { None, Complete, Ending };

/// `lastStarsEarned` are the stars that the last race added; `normalStars` the normal group's total.
Closing closingAfterDismissal(std::string_view group, int lastStarsEarned, int normalStars, int normalPuzzleCount,
                              int puzzleId, int endGameAfterPuzzleId);

} // namespace views::map
