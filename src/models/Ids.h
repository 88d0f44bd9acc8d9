/*
 * Defines the ids and names by which the models tell players, game modes, puzzle groups and
 * avatars apart.
 */
#pragma once

#include <string_view>

namespace models {

// Player ids rise in seat order. The local user always has the first seat.
inline constexpr int PID_FIRST = 1001;
inline constexpr int PID_USER = 1001;
inline constexpr int PID_ZINTAR0 = 1002;
inline constexpr int PID_ZINTAR1 = 1003;
inline constexpr int PID_ZINTAR2 = 1004;
inline constexpr int PID_ZINTAR3 = 1005;
inline constexpr int PID_LAST = 1005;

// Gives 1005 - 1001 + 1 = 5 seats, and so 4 opponents; this holds only while the player ids have
// no gaps.
inline constexpr int SEAT_COUNT = PID_LAST - PID_FIRST + 1;
inline constexpr int OPPONENT_COUNT = SEAT_COUNT - 1;

// The values skip 2, so they can't serve as a dense array index.
enum GameModeId {
    GM_SINGLEPLAYER = 1,
    GM_NETWORK = 3,
    GM_AI_TEST = 4,
    GM_PUZZLE = 5,
    GM_LEVEL_TEST = 6,
};

inline constexpr std::string_view PUZZLE_GROUP_NORMAL = "normal";
inline constexpr std::string_view PUZZLE_GROUP_HARD = "hard";
inline constexpr std::string_view PUZZLE_GROUP_BONUS = "bonus";

inline constexpr std::string_view PUZZLE_AVATAR_MALE = "archie";
inline constexpr std::string_view PUZZLE_AVATAR_FEMALE = "edith";

} // namespace models
