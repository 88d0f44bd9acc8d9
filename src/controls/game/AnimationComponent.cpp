/*
 * Sets starting positions and registers the tweens and delayed calls that bring boards,
 * characters, badges and banners on and off the stage. The animate methods return at once, and the
 * motion follows as the schedulers advance. Apart from the badge and banner times, which are
 * constants here, durations and delays are read from the game screen's configuration at each call.
 * The two entrance-time methods add up the same keys as the animations, so a change to one side
 * has to be made on the other.
 */
#include "controls/game/AnimationComponent.h"

#include "app/Config.h"
#include "controls/character/Character.h"
#include "controls/game/Cannon.h"
#include "controls/game/RankNumber.h"
#include "controls/sim/SimControl.h"
#include "display/App.h"
#include "scene/Tween.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

constexpr double BADGE_IN_TIME = 1;
constexpr double BADGE_FADE_TIME = 0.5;
// The character comes to rest with this much of its height below the stage's bottom edge.
constexpr double CHARACTER_RISE = 52;
constexpr double CHARACTER_DROP = 50;
constexpr double BANNER_RUSH_TIME = 1.2;

scene::Scheduler& juggler() {
    return display::App::juggler();
}

} // namespace

double AnimationComponent::easeOutInSharp5(double ratio) {
    // The odd power keeps the sign, so the curve is symmetric about the middle: 0 gives 0, 0.25
    // gives about 0.484, 0.5 gives 0.5 and 1 gives 1.
    return std::pow(2 * ratio - 1, 5) / 2 + 0.5;
}

AnimationComponent::AnimationComponent(GameScreenHost& gameScreen) : GameScreenComponent(gameScreen) {}

double AnimationComponent::timing(std::string_view key) const {
    return app::Config::at("animation.screen.game." + std::string(key)).number();
}

double AnimationComponent::opponentInDelay(const std::vector<double>& delays, int animationIndex) {
    // Entry 0 is not read: with delays of 0.3, 0.2 and 0.4, index 0 gives 0, index 2 gives 0.4 and
    // index 3 gives 0.
    return animationIndex > 0 && animationIndex < static_cast<int>(delays.size())
               ? delays[static_cast<std::size_t>(animationIndex)]
               : 0;
}

double AnimationComponent::largeSimEntrance() const {
    // The parts run side by side, so the slowest one decides. The badge's fade is left out and may
    // still be running when this time is over.
    return std::max({timing("simInDelay") + timing("simIn"), timing("characterInDelay") + timing("characterIn"),
                     timing("railInOut")});
}

double AnimationComponent::smallSimEntrance(int animationIndex) const {
    return opponentInDelay(app::Config::at("animation.screen.game.opponentInDelay").numbers(), animationIndex) +
           timing("opponentIn");
}

void AnimationComponent::animateLargeSimIn(double targetY, Character* character, sim::SimControl& sim, Cannon& cannon,
                                           RankNumber& badge, std::function<void()> onStep) {
    const double stageHeight = app::Config::stageHeight();
    if (character) {
        janitor()
            .tween(juggler(), *character, timing("characterIn"), scene::ease::out)
            .animate(scene::property::Y, stageHeight - character->height() + CHARACTER_RISE)
            .setDelay(timing("characterInDelay"));
    }
    // The aim line stays hidden through the entrance; BaseSimComponent shows it again when the
    // countdown completes.
    sim.setAimLineVisible(false);
    // The tween is given only its end, so the board is first placed one full height above the top
    // and then made visible.
    sim.setY(-sim.height());
    sim.setVisible(true);
    janitor()
        .tween(juggler(), sim, timing("simIn"), scene::ease::out)
        .animate(scene::property::Y, targetY)
        .setDelay(timing("simInDelay"))
        .onUpdate(std::move(onStep));
    // The cannon gets the board's delay and slide as one time, which is what makes both arrive
    // together.
    cannon.animateIn(timing("simInDelay") + timing("simIn"));
    janitor().tween(juggler(), badge, BADGE_IN_TIME, scene::ease::out).fadeTo(1).setDelay(timing("simInDelay"));
}

void AnimationComponent::animateLargeSimOut(Character* character, sim::SimControl& sim, Cannon& cannon,
                                            RankNumber& badge) {
    if (character) {
        janitor()
            .tween(juggler(), *character, timing("characterOut"), scene::ease::in)
            .animate(scene::property::Y, app::Config::stageHeight() + CHARACTER_DROP);
    }
    janitor().tween(juggler(), sim, timing("simOut"), scene::ease::in).animate(scene::property::Y, -2 * sim.height());
    cannon.setCannonAnimation(Cannon::ANIMATE_OUT);
    // The delayed call keeps a bare pointer, so the cannon has to exist until the call runs or is
    // dropped.
    Cannon* spread = &cannon;
    janitor().jugglerDelayCall(
        juggler(), [spread] { spread->spreadRails(scene::ease::inOut); }, timing("railOutDelay"));
    janitor().tween(juggler(), badge, BADGE_FADE_TIME, scene::ease::in).fadeTo(0);
}

void AnimationComponent::animateSmallSimIn(double targetX, int animationIndex, scene::Node& frame, Character* character,
                                           RankNumber& badge) {
    const double stageWidth = app::Config::stageWidth();
    // A board enters from the side it will stand on: on a stage 900 wide, a target of 100 starts
    // it just past the left edge, and a target of 600 at 900.
    frame.setX(targetX < stageWidth / 2 ? -frame.width() : stageWidth);
    frame.setVisible(true);
    const double delay =
        opponentInDelay(app::Config::at("animation.screen.game.opponentInDelay").numbers(), animationIndex);
    const double time = timing("opponentIn");
    janitor().tween(juggler(), frame, time, scene::ease::out).animate(scene::property::X, targetX).setDelay(delay);
    RankNumber* shown = &badge;
    // Waits for the delay and the slide together, so the cheer and the badge come when the frame
    // has arrived. The character may be null; the badge fades in all the same.
    janitor().jugglerDelayCall(
        juggler(),
        [this, character, shown] {
            if (character) {
                character->emote("happy2");
            }
            janitor().tween(juggler(), *shown, BADGE_FADE_TIME, scene::ease::out).fadeTo(1);
        },
        time + delay);
}

void AnimationComponent::animateSmallSimOut(int animationIndex, scene::Node& frame, RankNumber& badge) {
    const double stageWidth = app::Config::stageWidth();
    // The side is taken from where the frame stands now, so it leaves by the nearer edge without
    // needing its entrance target.
    const double targetX = frame.x() < stageWidth / 2 ? -frame.width() : stageWidth;
    // Odd and even indexes take different times, so neighbouring boards can leave at different
    // speeds.
    const double time = timing(animationIndex % 2 == 1 ? "opponentOutA" : "opponentOutB");
    janitor().tween(juggler(), frame, time, scene::ease::in).animate(scene::property::X, targetX);
    janitor().tween(juggler(), badge, BADGE_FADE_TIME, scene::ease::in).fadeTo(0);
}

void AnimationComponent::animateRankBarIn(scene::Node& rankBar) {
    janitor().tween(juggler(), rankBar, timing("uiOut"), scene::ease::in).fadeTo(1);
}

void AnimationComponent::animateRankBarOut(scene::Node& rankBar) {
    janitor().tween(juggler(), rankBar, timing("uiOut"), scene::ease::in).fadeTo(0);
}

void AnimationComponent::animateHeightLinesIn(const std::vector<scene::NodePtr>& lines,
                                              const std::vector<scene::NodePtr>& portraits) {
    animateHeightLines(lines, portraits, 1);
}

void AnimationComponent::animateHeightLinesOut(const std::vector<scene::NodePtr>& lines,
                                               const std::vector<scene::NodePtr>& portraits) {
    animateHeightLines(lines, portraits, 0);
}

void AnimationComponent::animateHeightLines(const std::vector<scene::NodePtr>& lines,
                                            const std::vector<scene::NodePtr>& portraits, double alpha) {
    // The portraits lead: only they get a tween, and line i copies the opacity of portrait i. A
    // portrait without a line fades alone, and a line beyond the last portrait is left as it is.
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        scene::Tween& tween = janitor().tween(juggler(), *portraits[i], timing("uiOut"), scene::ease::in).fadeTo(alpha);
        if (i < lines.size()) {
            // Weak, since a line may go before the tween ends.
            tween.onUpdate([line = std::weak_ptr(lines[i]), portrait = std::weak_ptr(portraits[i])] {
                const auto shownLine = line.lock();
                const auto shownPortrait = portrait.lock();
                if (shownLine && shownPortrait) {
                    shownLine->setAlpha(shownPortrait->alpha());
                }
            });
        }
    }
}

void AnimationComponent::animateSendingCharacterInLeft(double distance, scene::Node& banner,
                                                       std::function<void()> done) {
    animateSendingCharacterIn(distance, -1, banner, std::move(done));
}

void AnimationComponent::animateSendingCharacterInRight(double distance, scene::Node& banner,
                                                        std::function<void()> done) {
    animateSendingCharacterIn(distance, 1, banner, std::move(done));
}

void AnimationComponent::animateSendingCharacterIn(double distance, double direction, scene::Node& banner,
                                                   std::function<void()> done) {
    // With a distance of 500, direction -1 runs from -500 to 500 and direction 1 from 500 to -500.
    // The start is set here because the tween gets only the end.
    banner.setX(distance * direction);
    janitor()
        .tween(gameScreen().gameJuggler(), banner, BANNER_RUSH_TIME, &AnimationComponent::easeOutInSharp5)
        .animate(scene::property::X, -distance * direction)
        .onComplete(std::move(done));
}

} // namespace controls
