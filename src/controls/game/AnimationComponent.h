#pragma once

#include "controls/game/GameScreenComponent.h"

#include <functional>

namespace controls::sim {
class SimControl;
}

namespace controls {

class Cannon;
class Character;
class RankNumber;

/// The entrances and exits of the boards and the standings, and the rush of the sender banners. It keeps no state:
/// every tween is registered with the screen's janitor, on the application's scheduler unless said otherwise.
class AnimationComponent : public GameScreenComponent {
public:
    static constexpr std::string_view EASE_OUT_IN_SHARP_5 = "EASE_OUT_IN_SHARP_5";
    /// Fast at both ends and nearly still in the middle.
    static double easeOutInSharp5(double ratio);

    explicit AnimationComponent(GameScreenHost& gameScreen);

    /// Seconds from the start of the large board's entrance until its board, cannon, rails and driver stand in place.
    double largeSimEntrance() const;
    /// The same for a small board.
    double smallSimEntrance(int animationIndex) const;

    /// `onStep` runs on every step of the board's slide. The cannon drives up as the board slides down, and both
    /// arrive together.
    void animateLargeSimIn(double targetY, Character* character, sim::SimControl& sim, Cannon& cannon,
                           RankNumber& badge, std::function<void()> onStep);
    void animateLargeSimOut(Character* character, sim::SimControl& sim, Cannon& cannon, RankNumber& badge);

    void animateSmallSimIn(double targetX, int animationIndex, scene::Node& frame, Character* character,
                           RankNumber& badge);
    void animateSmallSimOut(int animationIndex, scene::Node& frame, RankNumber& badge);

    void animateRankBarIn(scene::Node& rankBar);
    void animateRankBarOut(scene::Node& rankBar);
    /// The lines take the portraits' opacity on every step.
    void animateHeightLinesIn(const std::vector<scene::NodePtr>& lines, const std::vector<scene::NodePtr>& portraits);
    void animateHeightLinesOut(const std::vector<scene::NodePtr>& lines, const std::vector<scene::NodePtr>& portraits);

    /// The banner rushes from -d to +d (left) or from +d to -d (right) on the race's scheduler, and then `done` runs.
    void animateSendingCharacterInLeft(double distance, scene::Node& banner, std::function<void()> done);
    void animateSendingCharacterInRight(double distance, scene::Node& banner, std::function<void()> done);

    /// The delay of a small board's entrance: the entry of `opponentInDelay` for 0 < index < its length, else 0.
    static double opponentInDelay(const std::vector<double>& delays, int animationIndex);

private:
    void animateHeightLines(const std::vector<scene::NodePtr>& lines, const std::vector<scene::NodePtr>& portraits,
                            double alpha);
    void animateSendingCharacterIn(double distance, double direction, scene::Node& banner, std::function<void()> done);
    double timing(std::string_view key) const;
};

} // namespace controls
