/*
 * Plays a real board on a bench and checks the parts around its simulation: the aim line, sounds,
 * pops, particles, jiggles, the ability reveal and bubbles in transit between boards. Most tests
 * build a GameDriver first and a BoardBench on top of it, play until some condition holds, then
 * compare what the view draws with what the simulation holds. The popper and particle tests leave
 * the bench out and step their objects by hand, so that delays can be checked to the hundredth of
 * a second. Conditions that a later check relies on are asserted, so a board that never gets there
 * fails at that point.
 */
#include "app/Config.h"
#include "controls/sim/AbilitySpinner.h"
#include "controls/sim/Aimer.h"
#include "controls/sim/BubbleFactory.h"
#include "controls/sim/BubbleTransferLayer.h"
#include "controls/sim/Popper.h"
#include "controls/sim/SimControl.h"
#include "controls/sim/particles/ParticleManager.h"
#include "display/Sprite.h"
#include "models/Models.h"
#include "scene/Container.h"
#include "simulation/config/SimConfig.h"
#include "support/board/BoardBench.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

using controls::sim::AbilitySpinner;
using controls::sim::Bubble;
using controls::sim::BubbleTransferLayer;
using controls::sim::Popper;
using support::BoardBench;
using support::GameDriver;

// Angles are measured from straight up and grow to the right: 50 points above the origin gives 0,
// 50 to the right gives pi/2, 50 to the left gives -pi/2. Up is the smaller y. The last call hides
// an id that the board is not expected to hold and must simply return.
TEST(BoardParts, AimAtAPointFromTheShotOrigin) {
    GameDriver driver;
    BoardBench bench(driver);
    const simulation::SimVector o = bench.sim().config().shotOrigin;
    const controls::sim::SimControl& view = bench.view();
    EXPECT_EQ(view.getAimAngle({o.x, o.y - 50}), 0);
    EXPECT_NEAR(view.getAimAngle({o.x + 50, o.y}), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(view.getAimAngle({o.x - 50, o.y}), -std::numbers::pi / 2, 1e-12);
    bench.view().setBubbleVisible(123456, false);
}

TEST(BoardParts, DrawAFlyingBubbleAtMostOneTickAheadOfTheBoard) {
    GameDriver driver;
    BoardBench bench(driver);
    ASSERT_TRUE(bench.playUntil([&] { return bench.sim().firingBubble() != nullptr; }, 5));
    // The view keeps its own bubble for each simulated one, matched by id, so the drawn position
    // can run ahead while the simulated one waits for its tick.
    const Bubble& shot = *bench.view().findBubble(bench.sim().firingBubble()->id);
    const simulation::SimVector simulated = bench.sim().firingBubble()->pos;
    simulation::SimVector ahead;
    // Asks the shot's path where it will be one tick from now. This is the furthest the view may
    // draw it.
    bench.sim().firingBubble()->path->peekAhead(ahead, bench.sim().config().deltaTime());
    // The board stands still while the view runs on.
    for (int frame = 0; frame < 10; ++frame) {
        // Ten frames add up to about 0.07 s with no tick in between. Only the view is updated
        // here; playing the bench would move the simulated shot as well.
        bench.view().update(1.0 / 144);
    }
    // Without this check a view that never moved the shot between ticks could be mistaken for one
    // that stops at the limit.
    EXPECT_NE(shot.y(), simulated.y);
    EXPECT_NEAR(shot.y(), ahead.y, 1e-9);
}

TEST(BoardParts, SoundTheirShotsAndPopsButOnlyWhenAsked) {
    for (const bool sounds : {true, false}) {
        GameDriver driver;
        controls::sim::SimControlOptions options = BoardBench::largeOptions();
        options.playSounds = sounds;
        BoardBench bench(driver, options);
        // The title's music plays under the board.
        const std::size_t music = driver.soundsPlaying();
        std::size_t loudest = 0;
        // The result is left unchecked on purpose. With sounds off the loudness condition is never
        // met, so the board plays for the whole 20 seconds and gives every event its chance to
        // make a noise.
        bench.playUntil(
            [&] {
                loudest = std::max(loudest, driver.soundsPlaying());
                return bench.eventsSeen("Popped") > 0 && loudest > music + 1;
            },
            20);
        if (sounds) {
            EXPECT_GT(loudest, music + 1) << "landings and pops";
        } else {
            EXPECT_EQ(loudest, music);
        }
    }
}

TEST(BoardParts, CanBeDisposedInTheMiddleOfEverything) {
    GameDriver driver;
    BoardBench bench(driver);
    // A popped bubble that still animates is one whose pop is under way, which is the moment at
    // which disposing has the most left to clean up.
    const auto popping = [&] {
        for (const Bubble* bubble : bench.view().renderBubbles()) {
            if (bubble->popped && bubble->animating()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(bench.playUntil(popping, 20));
    const simulation::AbilityDB& abilities = models::Models::simConfig().abilities;
    bench.view().abilitySpinner()->spin({abilities.getAbility(1), abilities.getAbility(4)}, *abilities.getAbility(4));
    bench.frame();
    // Pops still to sound, a reveal under way, a shot in the cannon: the board goes, and the game runs on.
    bench.view().dispose();
    // Disposing twice must do no more than disposing once.
    bench.view().dispose();
    driver.run(3);
    EXPECT_TRUE(bench.view().renderBubbles().empty());
    // A late tick or frame from an owner that has not yet let go does no harm either.
    bench.play(0.5);
}

TEST(BoardParts, GuideAShotToWhereItLands) {
    GameDriver driver;
    BoardBench bench(driver);
    // The bench must not fire by itself here, or its shots would mix with the ones this test aims.
    bench.setShooting(false);
    // One nearly straight shot and a wider one to each side.
    for (const double angle : {0.05, 0.6, -0.9}) {
        SCOPED_TRACE(angle);
        bench.push(simulation::AimEvent(bench.sim(), angle));
        bench.play(0.4);
        const controls::sim::AimPath& guide = *bench.view().aimer()->aimPath();
        ASSERT_GE(guide.linesInUse(), 1);
        // The guide is a chain of straight lines, of which only the first linesInUse() count. The
        // last of these ends where the shot should land.
        const controls::sim::AimLine& last = guide.line(guide.linesInUse() - 1);
        // A line starts at its own position and, at rotation 0, points straight up, hence sine for
        // x and minus cosine for y. A line at (100, 200) with rotation 0 and length 45 ends at
        // (100, 155).
        const scene::Point end{last.x() + std::sin(last.rotation()) * last.length(),
                               last.y() - std::cos(last.rotation()) * last.length()};

        ASSERT_TRUE(bench.push(simulation::FireEvent()));
        std::optional<scene::Point> landed;
        bench.playUntil(
            [&] {
                for (const simulation::GameEvent& event : bench.sim().gameEvents()) {
                    if (const auto* hit = std::get_if<simulation::CollisionEvent>(&event)) {
                        // The simulated position at the collision is not yet the landing point;
                        // the offset carried by the event has to be added to it.
                        const simulation::SimVector at = hit->bubble->pos + hit->collisionOffset;
                        landed = scene::Point{at.x, at.y};
                    }
                }
                return landed.has_value();
            },
            5);
        ASSERT_TRUE(landed);
        EXPECT_NEAR(end.x, landed->x, 1e-6);
        EXPECT_NEAR(end.y, landed->y, 1e-6);
        // The next angle needs a board at rest, since a guide worked out while bubbles still move
        // could end somewhere else.
        ASSERT_TRUE(bench.settle());
    }
}

TEST(BoardParts, StopTheAimLineJustPastThePointer) {
    GameDriver driver;
    controls::sim::SimControlOptions options = BoardBench::largeOptions();
    options.aimLineStopsAtMouse = true;
    BoardBench bench(driver, options);
    bench.setShooting(false);
    const simulation::SimVector o = bench.sim().config().shotOrigin;
    bench.push(simulation::AimEvent(bench.sim(), 0));
    // The pointer is 40 points above the origin on a shot aimed straight up, so the expected
    // length of 45 lets the line run 5 points past it.
    bench.view().setMousePosition({o.x, o.y - 40});
    bench.play(0.3);
    controls::sim::AimPath& line = *bench.view().aimer()->aimPath();
    ASSERT_GE(line.linesInUse(), 1);
    EXPECT_NEAR(line.line(0).length(), 45, 1e-9);

    // Past the end of the first straight run the line is whole again.
    bench.view().setMousePosition({o.x, 1});
    bench.play(0.05);
    EXPECT_NEAR(line.line(0).length(), line.fullLength(0), 1e-9);
}

TEST(BoardParts, SpreadAChainOfPopsAcrossTheSpeakersAndStaggerThem) {
    GameDriver driver;
    // Neither pointer is needed for panning, delays or the bubbles' own animation, so the popper
    // has to cope with both being null.
    Popper popper(nullptr, nullptr);
    popper.beginChain(0.9, 1);
    EXPECT_DOUBLE_EQ(popper.leftPan().pan, 0.35) << "held within half the pop width";
    EXPECT_DOUBLE_EQ(popper.rightPan().pan, 0.35);
    // The two ends lie 0.4 apart. Centred on 0.3 that spread would reach 0.5, so the whole of it
    // moves left until its right end meets the limit of 0.35.
    popper.beginChain(0.3, 5);
    EXPECT_NEAR(popper.leftPan().pan, -0.05, 1e-12) << "moved in so that the chain's spread fits";
    EXPECT_NEAR(popper.rightPan().pan, 0.35, 1e-12);
    const std::vector<double>& delays = popper.delays();
    for (std::size_t i = 1; i < delays.size(); ++i) {
        // The gaps vary, but each stays from 35 up to 55 milliseconds, so no two neighbouring pops
        // start together.
        EXPECT_GE(delays[i] - delays[i - 1], 0.035);
        EXPECT_LT(delays[i] - delays[i - 1], 0.055);
    }

    // Pops beyond the unique delays start again from the first.
    controls::sim::BubbleSettings settings = controls::sim::BubbleSettings::fromConfig();
    controls::sim::BubbleAnimationPool pool;
    controls::sim::BubbleFactory factory(settings);
    const simulation::BubbleType& red = models::Models::simConfig().bubbleTypes.getType("R");
    std::vector<Bubble*> chain;
    // One bubble more than there are delays, so the last one has to share the first delay.
    for (int i = 0; i < static_cast<int>(delays.size()) + 1; ++i) {
        chain.push_back(&factory.create(i, red, pool));
        popper.popBubble(*chain.back(), false, false, 0);
    }
    for (Bubble* bubble : chain) {
        // 20 ms past the first delay is still short of the second, which comes at least 35 ms
        // after the first. The first and last bubbles have therefore begun to swell while the
        // second is untouched.
        bubble->animationContainer().update(delays[0] + 0.02);
    }
    EXPECT_GT(chain.front()->scaleX(), 1);
    EXPECT_GT(chain.back()->scaleX(), 1);
    EXPECT_EQ(chain[1]->scaleX(), 1);
    for (Bubble* bubble : chain) {
        bubble->animationContainer().update(1);
        EXPECT_EQ(bubble->scaleX(), 0) << "gone once popped";
    }
}

TEST(BoardParts, BlastARowOutwardOneCellAtATimeInsideTheWalls) {
    GameDriver driver;
    // The particle manager is given references to these two layers, so they are declared before it
    // and outlive it.
    const auto shiftLayer = std::make_shared<display::Sprite>();
    const auto fixedLayer = std::make_shared<display::Sprite>();
    controls::sim::particles::ParticleManager particles(*shiftLayer, *fixedLayer, false, false);
    Popper popper(nullptr, &particles);
    const double spacing = 0.03;
    const int perBurst = 7;

    // From the first column, three cells each way: only the cells inside the board burst.
    popper.setLineExplosionCenter({15, 100}, 3);
    // Each cell has a timer one spacing later than the one before: 0.03, 0.06, 0.09 and 0.12 s.
    // Four cells fit, the centre and three to its right, and the fifth timer stays at 0, which
    // stands for no burst.
    EXPECT_THAT(std::vector<double>(popper.lineTimers().begin(), popper.lineTimers().begin() + 5),
                testing::ElementsAre(spacing, 2 * spacing, 3 * spacing, 4 * spacing, 0));
    std::vector<int> counts;
    // Each step lasts exactly one spacing, so one timer runs out per step: 7, 14, 21, then 28
    // particles. The fifth step has no timer left and adds nothing.
    for (int step = 0; step < 5; ++step) {
        popper.update(spacing);
        counts.push_back(particles.shiftGroup().particleCount());
    }
    EXPECT_THAT(counts, testing::ElementsAre(perBurst, 2 * perBurst, 3 * perBurst, 4 * perBurst, 4 * perBurst));
    EXPECT_EQ(particles.noShiftGroup().particleCount(), 0);
    particles.dispose();
}

TEST(BoardParts, JiggleTheNeighboursOfALandingShotAsDeepAsAsked) {
    for (const int depth : {0, 2}) {
        SCOPED_TRACE(depth);
        // The depth is spliced into a JSON override, so the driver starts with {"depth": 0} or
        // {"depth": 2} nested under the jiggle settings.
        GameDriver driver(
            {.config = R"({"sim_ui": {"animation": {"jiggle": {"depth": )" + std::to_string(depth) + "}}}}"});
        BoardBench bench(driver);
        ASSERT_TRUE(bench.playUntil([&] { return bench.eventsSeen("Collision") > 0; }, 10));
        int jiggling = 0;
        for (const Bubble* bubble : bench.view().renderBubbles()) {
            // Bubbles that are deleted or out of play may animate for other reasons, so they are
            // left out of the count.
            jiggling += bubble->inPlay && !bubble->deleted && bubble->animating() ? 1 : 0;
        }
        if (depth == 0) {
            EXPECT_EQ(jiggling, 1) << "the shot alone";
        } else {
            EXPECT_GT(jiggling, 2);
        }
    }
}

TEST(BoardParts, RevealTheWonAbilityAfterTheOthersInARandomOrder) {
    // The timings are fixed here because the sampling below depends on when each of the eight
    // pictures appears.
    GameDriver driver({.config = R"({"animation": {"game": {"cycle_count": 8, "cycle_speed": 0.8}}})"});
    BoardBench bench(driver);
    AbilitySpinner& spinner = *bench.view().abilitySpinner();
    const simulation::AbilityDB& abilities = models::Models::simConfig().abilities;
    const std::vector<const simulation::Ability*> mine = {abilities.getAbility(1), abilities.getAbility(2),
                                                          abilities.getAbility(4)};
    const simulation::Ability& won = *abilities.getAbility(8);
    std::vector<std::string> shown;
    spinner.spin(mine, won);
    // Checked before any frame has run: spin() itself must hide the panel and put it above its
    // resting place, or it would flash up before sliding in.
    EXPECT_EQ(spinner.container().alpha(), 0);
    EXPECT_EQ(spinner.container().y(), -AbilitySpinner::SLIDE);
    double elapsed = 0;
    for (int i = 0; i < 8; ++i) {
        // Swap i comes 0.1 i^2 seconds in.
        while (elapsed < 0.1 * i * i + 0.05) {
            driver.frame();
            elapsed += 1.0 / 60;
        }
        // The corner of the texture's region serves as the picture's identity. An empty string
        // stands for a picture without a texture.
        shown.push_back(spinner.picture()->texture() ? std::to_string(spinner.picture()->texture()->region().x) + "," +
                                                           std::to_string(spinner.picture()->texture()->region().y)
                                                     : "");
    }
    // The order is random, so no picture can be named in advance. What holds for any order is that
    // the three repeat: samples 0, 3 and 6 match, as do 1 and 4, and 2 and 5. The eighth must be
    // none of them, since the won ability is not in the player's list.
    EXPECT_EQ(shown[0], shown[3]);
    EXPECT_EQ(shown[1], shown[4]);
    EXPECT_EQ(shown[2], shown[5]);
    EXPECT_EQ(shown[0], shown[6]);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_NE(shown[7], shown[0]);
    EXPECT_NE(shown[7], shown[1]);
    EXPECT_NE(shown[7], shown[2]);
    EXPECT_EQ(spinner.container().alpha(), 1);

    // A second win cuts the first reveal short and starts again from the top.
    spinner.spin(mine, *mine[0]);
    EXPECT_EQ(spinner.container().alpha(), 0);
    EXPECT_EQ(spinner.container().y(), -AbilitySpinner::SLIDE);
    // The last swap comes 0.1 * 49 = 4.9 s in, which leaves about three seconds for the pause and
    // the fade.
    driver.run(8);
    EXPECT_EQ(spinner.container().alpha(), 0) << "faded away after its pause";
}

// Holds a transfer layer between two bare containers, with a board that does not shoot. The order
// of the members matters: the bench is built from the driver, and the layer is destroyed before
// the containers it was given by reference.
struct Transfer : testing::Test {
    Transfer() : bench(driver) {
        rear = std::make_shared<scene::Container>();
        fore = std::make_shared<scene::Container>();
        layer = std::make_unique<BubbleTransferLayer>(*rear, *fore);
        layer->setTexturePage(bench.page());
        bench.setShooting(false);
    }

    // Steps the transfer layer alone at 60 frames a second. The bench is not played, so the
    // board's own bubbles stay where they are.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            layer->update(1.0 / 60);
        }
    }

    GameDriver driver;
    BoardBench bench;
    std::shared_ptr<scene::Container> rear;
    std::shared_ptr<scene::Container> fore;
    std::unique_ptr<BubbleTransferLayer> layer;
};

TEST_F(Transfer, SendsToAHoldingPointAndTakesWhatIsReceivedIntoItsCells) {
    const std::shared_ptr<controls::sim::SimControl> view = bench.viewPointer();
    // One view stands in for both players, so a single board supplies the sender's bounds and the
    // recipient's cells.
    layer->addSimControl(1001, view);
    layer->addSimControl(1002, view);
    layer->setSimHoldingArea(1001, 40, 60);

    // Three bubbles of a pop on 1002, bound for the player: in front, from the sender's middle.
    std::vector<const simulation::Bubble*> cells;
    for (const simulation::Bubble* bubble : bench.sim().bubbles()) {
        if (bubble->inPlay && cells.size() < 2) {
            cells.push_back(bubble);
        }
    }
    ASSERT_EQ(cells.size(), 2u);
    // The first two types match the cells that will take them. The third has no cell waiting,
    // which makes it the one left over.
    const std::vector<std::string> types = {cells[0]->type->code, cells[1]->type->code, "X"};
    // NaN coordinates mean that the event names no starting point, and the layer falls back on the
    // middle of the sender's board.
    const simulation::BubblesSentEvent sent{
        .sender = 1002, .sendSequence = 4, .recipient = 1001, .x = std::nan(""), .y = std::nan(""), .types = types};
    layer->handleBubblesSentHoldingArea(bench.sim(), sent);
    // A reference to the layer's own list, so the later size checks see bubbles leave without
    // asking again.
    const std::vector<Bubble*>& flying = layer->bubblesFor(1001);
    ASSERT_EQ(flying.size(), 3u);
    const scene::Rect bounds = view->getBounds(fore.get());
    for (const Bubble* bubble : flying) {
        // All bubbles of one sending share an id made from the sender and the sequence number. The
        // received event carries the same pair.
        EXPECT_EQ(bubble->id, BubbleTransferLayer::transferId(1002, 4));
        EXPECT_FALSE(bubble->inPlay);
        EXPECT_EQ(bubble->zOrder, 1);
        EXPECT_DOUBLE_EQ(bubble->x(), bounds.x + bounds.width / 2);
    }
    // Past the longest flight and its landing bounce.
    run(1.2);
    const double sway = app::Config::at("sim_ui.animation.incoming.holding_area.to.holding_pattern.amount").number();
    for (const Bubble* bubble : flying) {
        EXPECT_NEAR(bubble->x(), 40, sway + 0.5) << "swaying about the holding point";
        EXPECT_NEAR(bubble->y(), 60, sway + 0.5);
    }

    // Only two found room: they fly into their cells, and the third goes at once.
    const simulation::BubblesReceivedEvent received{.sender = 1002, .sendSequence = 4, .bubbles = cells};
    layer->handleBubblesReceivedHoldingArea(bench.sim(), received);
    ASSERT_EQ(flying.size(), 2u);
    EXPECT_FALSE(view->findBubble(cells[0]->id)->visible) << "hidden until its copy lands";
    run(2);
    EXPECT_TRUE(view->findBubble(cells[0]->id)->visible);
    EXPECT_TRUE(view->findBubble(cells[1]->id)->visible);
    run(1);
    EXPECT_TRUE(flying.empty()) << "faded out over the real bubbles";
}

// No view is registered for 1002 or for 1003, so there is nothing to take a starting place from.
// Both ways of sending must then add no bubbles, even when the event brings its own coordinates,
// as the second does.
TEST_F(Transfer, ShowsNothingForASenderWithoutAView) {
    layer->setSimHoldingArea(1003, 40, 60);
    const std::vector<std::string> types = {"R", "G"};
    layer->handleBubblesSentHoldingArea(
        bench.sim(),
        {.sender = 1002, .sendSequence = 0, .recipient = 1003, .x = std::nan(""), .y = std::nan(""), .types = types});
    layer->handleBubblesSentNoHoldingArea(
        bench.sim(), {.sender = 1002, .sendSequence = 1, .recipient = 1003, .x = 10, .y = 10, .types = types});
    EXPECT_TRUE(layer->bubblesFor(1003).empty());
}

} // namespace
