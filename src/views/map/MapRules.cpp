/*
 * Turns the stored progress into plain decisions for the map, with no drawing and no calls back
 * into the screen. updateProgress rewrites the progress part of MapState in a single pass over the
 * signs, and the arrow, mode and mission functions then only read that state, so their answers are
 * as fresh as the last refresh. The next arrow's look is derived from the same nextArrowAction
 * that answers a press, which keeps its star count and its refusal in step. Signs belong to
 * missions purely by position, in blocks of SIGNS_PER_MISSION, so every list passed in has to keep
 * the sign order.
 */
#include "views/map/MapRules.h"

#include "foundation/localization/Locale.h"

#include <algorithm>

namespace views::map {

namespace {

using zintar::localization::Locale;

constexpr int TEXT_COINS_POPPED = 2301;
constexpr int TEXT_COIN_BONUS = 2300;
constexpr int TEXT_ONE_GEM = 2302;
constexpr int TEXT_GEMS = 2303;
constexpr int TEXT_ONE_GEM_BONUS = 2305;
constexpr int TEXT_GEM_BONUS = 2306;
constexpr int FULL_STARS = 3;
constexpr int STAND_SIGN = 3;
constexpr int TUTORIAL_MASCOTS = 2;
// Compared with the puzzle's id, not with its sign index.
constexpr int GEM_LESSON_PUZZLE = 5;

bool isLastOfMission(int signIndex) {
    return signIndex % SIGNS_PER_MISSION == SIGNS_PER_MISSION - 1;
}

/// Where the map stands for the last puzzle: never past the missions opened so far, nor past the sign to play.
int placingTarget(const MapState& state, int signIndex) {
    // With unlockUptoMission 1, sign 12 (mission 2) is pulled back to 5 * 1 + 4 = 9; if sign 7 is
    // the next incomplete one, the target drops further to 7.
    int target = signIndex;
    if (missionOf(target) > state.unlockUptoMission) {
        target = SIGNS_PER_MISSION * state.unlockUptoMission + SIGNS_PER_MISSION - 1;
    }
    if (state.hasNextIncomplete() && target > state.nextIncompletePuzzleIndex) {
        target = state.nextIncompletePuzzleIndex;
    }
    return target;
}

} // namespace

// Works on a half-filled state during the loop: when sign k is looked at, unlockUptoMission and
// nextIncompletePuzzleIndex reflect only the signs up to that point, and placingTarget reads them
// as such. The steps after the loop need the final values and can't move into it.
ProgressResult updateProgress(MapState& state, const ProgressInput& input) {
    const int signCount = static_cast<int>(input.stars.size());
    const int missionCount = static_cast<int>(input.starsToProceed.size());
    ProgressResult result;
    result.locked.resize(input.stars.size());

    state.missionCount = missionCount;
    state.unlockUptoMission = 0;
    state.starsUntilUnlock = 0;
    if (input.place) {
        state.unlockPuzzle = NONE;
    }
    state.nextIncompletePuzzleIndex = NONE;

    // Starts false so that sign 0 is open without a predecessor. Stars of 3, 2, 0, 0 leave sign 2
    // open as the next incomplete one and lock sign 3.
    bool previousEmpty = false;
    for (int k = 0; k < signCount; ++k) {
        const int stars = input.stars[k];
        // Matches the first sign of each run without stars. If the stars have a gap, a later run
        // overwrites the index and adds another villain placement, so the last one wins.
        if (!previousEmpty && stars == 0) {
            if (input.place) {
                // While the unlock is still to be played, the villain waits one sign back. Sign 0
                // has no sign before it and takes the villain directly.
                if (input.unlockNext && k > 0) {
                    state.unlockPuzzle = k;
                    result.villainPlacements.push_back(k - 1);
                } else {
                    result.villainPlacements.push_back(k);
                }
            }
            state.nextIncompletePuzzleIndex = k;
        }
        // The id list may be shorter than the star list, hence the bounds check.
        if (input.place && k < static_cast<int>(input.ids.size()) && input.ids[k] == input.lastPuzzle) {
            const int target = placingTarget(state, k);
            state.currentMission = missionOf(target);
            result.target = target;
        }
        // Without `place`, a sign still pending from an earlier refresh is kept locked here.
        result.locked[k] = previousEmpty || k == state.unlockPuzzle;
        const int mission = missionOf(k);
        // A mission opens the next one only when its last sign is won and the group's stars reach
        // its own threshold: with sign 4 won, 12 stars and a threshold of 10, unlockUptoMission
        // becomes 1. The last mission has nothing to open.
        if (stars > 0 && isLastOfMission(k) && mission < missionCount - 1 &&
            input.groupStars >= input.starsToProceed[mission]) {
            state.unlockUptoMission = mission + 1;
        }
        previousEmpty = stars == 0;
    }

    if (state.unlockUptoMission < missionCount) {
        // Can be negative when the stars suffice but the mission's last sign is not yet won, as in
        // 10 - 12 = -2; arrowVisibility therefore tests for more than 0.
        state.starsUntilUnlock = input.starsToProceed[state.unlockUptoMission] - input.groupStars;
    }
    // A sign in a mission that isn't open has no unlock to play yet: with unlockUptoMission 0, a
    // pending sign 5 is dropped because 5 >= 5 * 1.
    if (state.unlockPuzzle != NONE && state.unlockPuzzle >= SIGNS_PER_MISSION * (state.unlockUptoMission + 1)) {
        state.unlockPuzzle = NONE;
    }
    // Once the sign after the last one won is open, the train waits there, where its unlock took it: so the map is
    // found as it was left, after a bonus race or a new start too.
    if (result.target && input.stars[*result.target] > 0) {
        const int next = *result.target + 1;
        // Equality with the next incomplete index also proves that the sign exists. Going from 9
        // to 10 additionally needs mission 2 open, and moves currentMission along.
        if (next == state.nextIncompletePuzzleIndex && next != state.unlockPuzzle &&
            missionOf(next) <= state.unlockUptoMission) {
            result.target = next;
            state.currentMission = missionOf(next);
        }
    }
    // The second half covers a last sign won while an earlier one is still incomplete; the count
    // check keeps back() off an empty list.
    result.hideVillain = !state.hasNextIncomplete() || (signCount > 0 && input.stars.back() > 0);
    return result;
}

int starsUntilHardMode(int starsForHardMode, int normalStars) {
    // The clamp matters because the hard group opens on a test for exactly 0: 90 needed and 100
    // earned must give 0, not -10.
    return std::max(starsForHardMode - normalStars, 0);
}

ArrowVisibility arrowVisibility(const MapState& state) {
    ArrowVisibility arrows;
    // In the hard group the arrow stays even at mission 0, where it leads back to the normal
    // group.
    arrows.previous = state.currentMission > 0 || state.isHard();
    arrows.next = state.isBeforeLastMission() || state.isNormal();
    if (!arrows.next) {
        return arrows;
    }
    const bool closedHere = state.currentMission == state.unlockUptoMission && state.starsUntilUnlock > 0;
    const bool playFirst = state.hasNextIncomplete() && state.currentMission >= state.unlockUptoMission;
    const bool hardClosed = state.isNormal() && state.isLastMission() && state.starsUntilHardMode > 0;
    arrows.look.locked = closedHere || playFirst || hardClosed;
    // The badge counts what the arrow waits for: stars, and only when a press would ask for them.
    const ArrowAction press = nextArrowAction(state);
    arrows.look.starsMissing = press == ArrowAction::RefuseStars  ? state.starsUntilUnlock
                               : press == ArrowAction::RefuseHard ? state.starsUntilHardMode
                                                                  : 0;
    arrows.look.badge = arrows.look.locked && arrows.look.starsMissing > 0;
    arrows.look.night = press == ArrowAction::EnterHard;
    return arrows;
}

ArrowAction nextArrowAction(const MapState& state) {
    // At mission 1 with missions up to 1 open, a next incomplete sign 10 lies beyond them and asks
    // for stars, while sign 7 asks to be played first. From mission 0 the same state just scrolls.
    if (state.hasNextIncomplete() && state.isBeforeLastMission() && state.currentMission >= state.unlockUptoMission) {
        return state.nextIncompleteBeyondOpened() ? ArrowAction::RefuseStars : ArrowAction::RefusePlayFirst;
    }
    if (state.isBeforeLastMission()) {
        return ArrowAction::Scroll;
    }
    if (state.isLastMission() && state.isNormal()) {
        if (state.hasNextIncomplete()) {
            return ArrowAction::RefusePlayFirst;
        }
        return state.starsUntilHardMode == 0 ? ArrowAction::EnterHard : ArrowAction::RefuseHard;
    }
    return ArrowAction::Nothing;
}

ArrowAction previousArrowAction(const MapState& state) {
    if (state.currentMission > 0) {
        return ArrowAction::Scroll;
    }
    return state.isHard() ? ArrowAction::LeaveHard : ArrowAction::Nothing;
}

// Unlike the next arrow, the list doesn't need the map to stand at the last mission to enter the
// hard group. The bonus group and unknown names do nothing.
ArrowAction modeChangeAction(const MapState& state, std::string_view mode) {
    if (mode == GROUP_NORMAL) {
        return ArrowAction::LeaveHard;
    }
    if (mode != GROUP_HARD) {
        return ArrowAction::Nothing;
    }
    if (!state.hasNextIncomplete() && state.isNormal() && state.starsUntilHardMode == 0) {
        return ArrowAction::EnterHard;
    }
    return ArrowAction::RefuseHard;
}

int swipeDirection(double startX, double endX, const SwipeGuard& guard) {
    // At the left end swipes in both directions are ignored.
    if (guard.mapAtLeftEnd || guard.overlayUp) {
        return 0;
    }
    const double travel = endX - startX;
    // Both comparisons are strict, so a travel of exactly 200 does nothing. From 500 to 250 is
    // -250 and gives 1.
    if (travel > SWIPE_THRESHOLD) {
        return -1;
    }
    return travel < -SWIPE_THRESHOLD ? 1 : 0;
}

int missionStandIndex(int mission, const std::vector<bool>& locked) {
    const int stand = SIGNS_PER_MISSION * mission + STAND_SIGN;
    if (stand < 0 || stand >= static_cast<int>(locked.size())) {
        return NONE;
    }
    // Mission 2 starts at sign 13. If 13 to 10 are all locked, the walk goes on into mission 1.
    for (int k = stand; k >= 0; --k) {
        if (!locked[k]) {
            return k;
        }
    }
    return NONE;
}

MissionClick missionClick(const MapState& state, int mission, const std::vector<int>& stars,
                          const std::vector<int>& comments) {
    const int first = SIGNS_PER_MISSION * mission;
    const int end = std::min(first + SIGNS_PER_MISSION, static_cast<int>(stars.size()));
    // The first sign without stars settles the answer: if it has no comment, nothing is shown, and
    // later signs are not tried.
    for (int k = first; k < end; ++k) {
        if (stars[k] != 0) {
            continue;
        }
        if (k < static_cast<int>(comments.size()) && comments[k] != 0) {
            return {MissionDialogue::Sign, k};
        }
        return {};
    }
    if (state.isNormal()) {
        return {MissionDialogue::Mission, NONE};
    }
    return {};
}

// The first matching case wins, so the order of the checks is the priority of the lessons.
TutorialHook tutorialHook(const MapState& state, const SelectionFacts& facts,
                          const std::vector<AbilitySetPrice>& sets) {
    if (!state.isNormal()) {
        return {};
    }
    // The two steps are explained as the wizard first comes up, before either is taken.
    if (facts.signIndex == 1 && facts.stars == 0) {
        return {TutorialStep::AnimatingIn, 0, {}};
    }
    if (facts.mascotCount == TUTORIAL_MASCOTS && facts.newMascot) {
        return {TutorialStep::AnimatingIn, 1, {}};
    }
    if (facts.puzzleId != GEM_LESSON_PUZZLE || facts.stars != 0) {
        return {};
    }
    // The lesson of the gem set: only one that the player can pay for stays open.
    std::vector<bool> locks(sets.size(), true);
    // Takes the first match in list order, not the cheapest. With 20 gems and gem prices of 30, 10
    // and 5, the second set is the one left open.
    const auto affordable = std::ranges::find_if(
        sets, [&facts](const AbilitySetPrice& set) { return set.currency == 1 && set.cost <= facts.gems; });
    if (affordable == sets.end()) {
        return {};
    }
    locks[affordable - sets.begin()] = false;
    return {facts.mascotCount > 1 ? TutorialStep::AbilityMenu : TutorialStep::AnimatingIn, 2, std::move(locks)};
}

std::vector<ResultNote> resultNotes(const Earnings& earnings) {
    const auto note = [](int amount, int textId, std::string icon) {
        return ResultNote{std::to_string(amount) + Locale::text(textId), std::move(icon)};
    };
    std::vector<ResultNote> notes;
    if (earnings.coinPopped > 0) {
        notes.push_back(note(earnings.coinPopped, TEXT_COINS_POPPED, "currency_coins"));
    }
    if (earnings.gemBonus > 0) {
        notes.push_back(
            note(earnings.gemBonus, earnings.gemBonus > 1 ? TEXT_GEM_BONUS : TEXT_ONE_GEM_BONUS, "currency_premium"));
    } else if (earnings.coinBonus > 0) {
        notes.push_back(note(earnings.coinBonus, TEXT_COIN_BONUS, "currency_coins"));
    }
    if (earnings.gemPopped > 0) {
        notes.push_back(
            note(earnings.gemPopped, earnings.gemPopped > 1 ? TEXT_GEMS : TEXT_ONE_GEM, "currency_premium"));
    }
    return notes;
}

Closing closingAfterDismissal(std::string_view group, int lastStarsEarned, int normalStars, int normalPuzzleCount,
                              int puzzleId, int endGameAfterPuzzleId) {
    if (group != GROUP_NORMAL || lastStarsEarned <= 0) {
        return Closing::None;
    }
    // Tested before the ending, so full stars win when both apply. With 35 puzzles the total
    // needed is 105.
    if (normalStars >= FULL_STARS * normalPuzzleCount) {
        return Closing::Complete;
    }
    return puzzleId == endGameAfterPuzzleId ? Closing::Ending : Closing::None;
}

} // namespace views::map
