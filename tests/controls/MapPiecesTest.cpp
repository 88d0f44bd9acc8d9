/*
 * Puts the pieces of the map on a stage one at a time and checks what they show, how they answer
 * taps and where they stand. Signs, airship, train, villain and crowd are added to the stage's
 * layer, with mascots read from the app's configuration. Selections are mostly watched from the
 * layer, since a puzzle button's event travels up to it, while the mission's event has to be heard
 * on the mission itself. The last test sets the pieces out together and only takes pictures, so it
 * can fail by a check of its snapshots but has no expectations of its own.
 */
#include "app/Config.h"
#include "controls/map/Airship.h"
#include "controls/map/MascotTinyField.h"
#include "controls/map/Mission.h"
#include "controls/map/PuzzleSign.h"
#include "controls/map/Train.h"
#include "controls/map/Villain.h"
#include "controls/map/particles/ParticleManager.h"
#include "display/Image.h"
#include "support/game/MapStage.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace controls::map;
using support::Device;
using support::MapStage;

std::vector<MascotRecord> shippedMascots() {
    return readMascots(app::Config::at("puzzle_mode.mascots"));
}

struct MapPiecesTest : testing::Test {
    MapStage stage;

    // Bursts are recorded only if a vector is passed. The sign's callback keeps the bare pointer,
    // so the vector must live for as long as the sign can still be unlocked.
    std::shared_ptr<PuzzleSign> makeSign(const std::string& group, std::vector<scene::Point>* bursts = nullptr) {
        auto sign = stage.layer().add<PuzzleSign>(
            stage.story, [bursts](double x, double y) { bursts ? bursts->push_back({x, y}) : void(); }, group, 7, 7,
            "dialogue_posy", 0, 300.0);
        sign->setPosition(300, 300);
        return sign;
    }

    std::vector<std::string> starTextures(const PuzzleSign& sign) const {
        std::vector<std::string> names;
        for (const scene::NodePtr& child : sign.childNodes()) {
            const auto* image = dynamic_cast<const zintar::display::Image*>(child.get());
            // Small visible pictures are the stars or the lock; the width limit leaves out the
            // sign's larger ones. Only direct children are looked at.
            if (image && image->visible() && image->width() < 50) {
                names.push_back(stage.nameOf(image->texture()));
            }
        }
        return names;
    }
};

TEST_F(MapPiecesTest, ALockedSignShowsItsLockAndStillReportsTaps) {
    const auto sign = makeSign("normal");
    // Locked, yet with three stars: the list checked below must hold the lock alone, so the lock
    // takes the place of the stars whatever the rating.
    sign->updateState(true, 3);
    std::optional<PuzzleSelection> picked;
    stage.layer().addEventListener(PuzzleButton::PUZZLE_SELECTED,
                                   [&](const PuzzleSelection& selection) { picked = selection; });
    stage.run(0.1);
    stage.game.tap(*sign);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id, 7);
    EXPECT_EQ(picked->puzzleGroup, "normal");
    EXPECT_TRUE(sign->isLocked());
    EXPECT_EQ(starTextures(*sign), std::vector<std::string>{"lock"});

    // Emptied so that an old selection cannot pass for a new one. While the sign is selected, a
    // tap reports nothing, and deselect makes it answer again.
    picked.reset();
    sign->select();
    stage.game.tap(*sign);
    EXPECT_FALSE(picked);
    sign->deselect();
    stage.game.tap(*sign);
    EXPECT_TRUE(picked);
}

TEST_F(MapPiecesTest, AnOpenSignShowsItsStarsInTheColoursOfItsGroup) {
    const auto normal = makeSign("normal");
    normal->updateState(false, 1);
    // The rating lights stars from the first one on. In the hard group lit stars are red, while
    // unlit ones share the texture of the normal group.
    EXPECT_EQ(starTextures(*normal), (std::vector<std::string>{"star_small_on", "star_small_off", "star_small_off"}));
    const auto hard = makeSign("hard");
    hard->updateState(false, 2);
    EXPECT_EQ(starTextures(*hard),
              (std::vector<std::string>{"star_small_on_red", "star_small_on_red", "star_small_off"}));
    EXPECT_FALSE(hard->isLocked());
}

TEST_F(MapPiecesTest, UnlockingBurstsAboveThePostAndFadesTheStarsInOneAfterAnother) {
    std::vector<scene::Point> bursts;
    const auto sign = makeSign("normal", &bursts);
    // The burst is requested within this call, before any frame, and the sign counts as unlocked
    // straight away while its stars are still fading in.
    sign->unlock();
    ASSERT_EQ(bursts.size(), 1U);
    const scene::Rect bounds = sign->getBounds(&stage.layer());
    EXPECT_DOUBLE_EQ(bursts[0].x, bounds.x + bounds.width / 2);
    // The point is given in the layer's coordinates, centred on the sign and 35 points above its
    // lower edge: with the edge at 400, the burst is at 365.
    EXPECT_DOUBLE_EQ(bursts[0].y, bounds.bottom() - 35);
    EXPECT_FALSE(sign->isLocked());

    stage.run(0.3);
    std::vector<double> alphas;
    for (const scene::NodePtr& child : sign->childNodes()) {
        if (const auto* image = dynamic_cast<const zintar::display::Image*>(child.get());
            image && stage.nameOf(image->texture()) == "star_small_off") {
            alphas.push_back(image->alpha());
        }
    }
    ASSERT_EQ(alphas.size(), 3U);
    // The stars start one after another, so partway through the first is the most opaque and the
    // third the least.
    EXPECT_GT(alphas[0], alphas[1]);
    EXPECT_GT(alphas[1], alphas[2]);
    stage.run(0.8);
    stage.snap("sign-unlocked");

    // Unlocking an open sign must not set off a second burst.
    sign->unlock();
    EXPECT_EQ(bursts.size(), 1U);
}

TEST_F(MapPiecesTest, TheAirshipIsTheBonusPuzzle) {
    const auto airship = stage.layer().add<Airship>(stage.story, "bonus", 0, "0", 0, 0.0);
    airship->setPosition(200, 150);
    std::optional<PuzzleSelection> picked;
    stage.layer().addEventListener(PuzzleButton::PUZZLE_SELECTED,
                                   [&](const PuzzleSelection& selection) { picked = selection; });
    stage.run(1.5);
    stage.game.tap(*airship);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id, 0);
    EXPECT_EQ(picked->puzzleGroup, "bonus");

    // The room below the ship, which hangs over the stop's roof, is no part of the button.
    picked.reset();
    const scene::Rect ship = airship->getBounds(nullptr);
    // Five points above the lower edge is still inside the ship's bounds, so its touch area has to
    // be smaller than its bounds.
    stage.game.tap({ship.x + ship.width / 2, ship.y + ship.height - 5});
    EXPECT_FALSE(picked);
}

TEST_F(MapPiecesTest, AMissionReportsItsTapWithoutBubbling) {
    const auto mission = stage.layer().add<Mission>(stage.story["airship"], "dialogue_toot", 12001, 15);
    int triggered = 0;
    int bubbled = 0;
    mission->addEventListener(Mission::TRIGGERED, [&] { ++triggered; });
    // This listener must stay silent. Whoever creates a mission has to listen on that mission,
    // unlike with puzzle selections, which can be caught on the layer.
    stage.layer().addEventListener(Mission::TRIGGERED, [&] { ++bubbled; });
    stage.run(0.1);
    stage.game.tap(*mission);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(bubbled, 0);
    EXPECT_EQ(mission->starsToProceed(), 15);
}

TEST_F(MapPiecesTest, TheTrainHasACarForEverySevenMascots) {
    const std::vector<MascotRecord> all = shippedMascots();
    ASSERT_GE(all.size(), 8U);
    const struct {
        std::size_t mascots;
        std::vector<std::size_t> seated;
    } cases[] = {{0, {}}, {7, {7}}, {8, {7, 1}}};
    // Cars are filled in order, seven to each, and the last takes the rest: eight mascots give
    // cars of seven and one, and none gives no car at all.
    for (const auto& [count, seated] : cases) {
        const std::vector<MascotRecord> mascots(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        const auto train = stage.layer().add<Train>(stage.story, mascots, std::nullopt);
        std::vector<std::size_t> found;
        for (const auto& car : train->cars()) {
            found.push_back(car->mascotCount());
        }
        EXPECT_EQ(found, seated) << count << " mascots";
        // Car 0 rides next to the engine, and the train's x is 70 points behind its front.
        if (train->carCount() == 2) {
            EXPECT_GT(train->cars()[0]->x(), train->cars()[1]->x());
        }
        // The distance from pivot to front must stay the same whatever the number of cars, so that
        // a train's x means the same point for short and long trains.
        EXPECT_NEAR(train->width() - train->pivotX(), Train::PIVOT_BEHIND_FRONT, 1) << count << " mascots";
        EXPECT_EQ(train->engine().driverTexture(), "train_male");
        // Removed before the next round, so that trains do not gather on the layer.
        train->dispose();
    }
}

TEST_F(MapPiecesTest, TrainMascotsShowOnceTheirStarsAreReachedAndHopWhenTapped) {
    std::vector<MascotRecord> mascots = shippedMascots();
    const auto train = stage.layer().add<Train>(stage.story, mascots, std::string("edith"));
    train->setPosition(400, 300);
    train->update();
    EXPECT_EQ(train->engine().driverTexture(), "train_female");
    // Given exactly the stars that the second mascot asks for, which shows that reaching the
    // number is enough. The third must need more, so the configured list has to rise at this
    // point.
    train->updateMascotLocks(mascots[1].stars);
    const auto& seated = train->cars()[0]->mascots();
    EXPECT_TRUE(seated[0]->visible());
    EXPECT_TRUE(seated[1]->visible());
    EXPECT_FALSE(seated[2]->visible());

    // A hidden mascot keeps its wait.
    const double wait = seated[2]->nextJiggle();
    train->updateMascots(1);
    EXPECT_EQ(seated[2]->nextJiggle(), wait);

    stage.run(0.1);
    stage.game.tap(*seated[0]);
    stage.run(0.05);
    EXPECT_GT(seated[0]->hopOffset(), 0.5);
    // Tapped again in mid-hop, it starts over from the ground: a tap takes a frame, a rise of a third of a point.
    stage.game.tap(*seated[0]);
    EXPECT_LT(seated[0]->hopOffset(), 0.5);
    // Long enough to land from the restarted hop. After that the next hop is at least 4 away, so a
    // tapped mascot does not jump again at once.
    stage.run(0.5);
    EXPECT_EQ(seated[0]->hopOffset(), 0);
    EXPECT_GE(seated[0]->nextJiggle(), 4);
}

TEST_F(MapPiecesTest, TheBaronStepsThroughHisFramesEveryThirtyNinePoints) {
    const auto villain = stage.layer().add<Villain>(stage.story);
    const struct {
        double x;
        // Three frames share 39 points, 13 each, counted by the distance from zero on either side.
        // So 12.9 gives frame 1, 13 gives frame 2, and 39 begins again at 1. For -26 the distance
        // 26 gives frame 3, where wrapping it to the positive remainder 13 would give 2.
        int frame;
    } cases[] = {{-20.5, 2}, {39, 1}, {38.9, 3}, {12.9, 1}, {13, 2}, {-26, 3}};
    for (const auto& [x, frame] : cases) {
        villain->setX(x);
        villain->update();
        EXPECT_EQ(villain->animationFrame(), frame) << "at " << x;
    }
}

TEST_F(MapPiecesTest, TheCrowdRepeatsEveryTile) {
    const auto crowd = stage.layer().add<MascotTinyField>(stage.story, shippedMascots(),
                                                          readFillers(app::Config::at("puzzle_mode.mascots_filler")));
    // Three tiles of 22 mascots each.
    ASSERT_EQ(crowd->mascots().size(), 66U);
    const double tile = crowd->tileWidth();
    EXPECT_GT(tile, 21 * 80);
    // The crowd's x is the remainder of the position after whole tiles, with its sign kept, less
    // one tile. With a tile of 1800, position 3600 gives -1800, -450 gives -2250 and 450 gives
    // -1350. As x stays between two tiles left and zero, three tiles cover at least one tile's
    // width from the stage's left edge.
    crowd->xPos(2 * tile);
    EXPECT_DOUBLE_EQ(crowd->x(), -tile);
    crowd->xPos(-tile / 4);
    EXPECT_DOUBLE_EQ(crowd->x(), -tile / 4 - tile);
    crowd->xPos(tile / 4);
    EXPECT_DOUBLE_EQ(crowd->x(), tile / 4 - tile);
    // The tiles are alike: mascot j of each stands at the same place within it.
    const auto& mascots = crowd->mascots();
    EXPECT_EQ(mascots[5]->y(), mascots[5 + 22]->y());
    // Equal x values two tiles apart mean that a mascot's x is counted within its own tile.
    EXPECT_EQ(mascots[5]->x(), mascots[5 + 44]->x());
}

TEST_F(MapPiecesTest, TheCrowdMakesWayForWhatWouldStandOnItAndComesBack) {
    const auto crowd = stage.layer().add<MascotTinyField>(stage.story, shippedMascots(),
                                                          readFillers(app::Config::at("puzzle_mode.mascots_filler")));
    crowd->setY(stage.height() - 100);
    crowd->xPos(0);
    const scene::Rect pill{stage.width() / 2 - 100, stage.height() - 60, 200, 50};
    // Thirty steps of a thirtieth make one second, enough for the mascots to fade out or back in.
    const auto settle = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            crowd->update(1.0 / 30);
        }
    };
    // Uses the place where a mascot stands when undisturbed, so the answer does not depend on
    // whether it has already made way.
    const auto overlaps = [&](const MascotTiny& mascot) { return support::overlap(mascot.restingBounds(), pill); };
    crowd->keepClear(pill);
    settle();
    int madeWay = 0;
    for (const auto& mascot : crowd->mascots()) {
        if (overlaps(*mascot)) {
            ++madeWay;
            EXPECT_FALSE(mascot->visible());
        } else if (support::overlap(mascot->restingBounds(), {0, 0, stage.width(), stage.height()})) {
            EXPECT_TRUE(mascot->visible()) << "only those in the way go";
        }
    }
    EXPECT_GT(madeWay, 0) << "the area stands on the crowd";
    stage.snap("crowd-making-way");
    // No area to keep clear means that the mascots all return, to full opacity and not merely to
    // being visible.
    crowd->keepClear(std::nullopt);
    settle();
    EXPECT_TRUE(std::ranges::all_of(crowd->mascots(),
                                    [](const auto& mascot) { return mascot->visible() && mascot->alpha() == 1; }));
}

TEST_F(MapPiecesTest, PiecesMayBeDisposedInTheMiddleOfTheirMotions) {
    const auto airship = stage.layer().add<Airship>(stage.story, "bonus", 0, "0", 0, 0.0);
    const auto sign = makeSign("normal");
    const auto train = stage.layer().add<Train>(stage.story, shippedMascots(), std::nullopt);
    train->updateMascotLocks(1000);
    stage.run(0.5);
    sign->unlock();
    train->updateMascots(10);
    stage.run(0.1);
    // The second round disposes pieces that are already disposed, which must change nothing.
    for (int twice = 0; twice < 2; ++twice) {
        airship->dispose();
        sign->dispose();
        train->dispose();
    }
    // Runs frames after the disposal, so that a motion still holding on to one of the pieces would
    // come to light.
    stage.run(1);
    EXPECT_TRUE(airship->disposed());
    EXPECT_FALSE(sign->parent());
}

/// Everything the map shows on its track, for the eye.
class MapPiecesLook : public testing::TestWithParam<Device> {};

TEST_P(MapPiecesLook, OnTheTrack) {
    MapStage stage(GetParam());
    auto& layer = stage.layer();
    const std::vector<MascotRecord> mascots = shippedMascots();
    // The vertical positions of crowd, signs, villain and train are counted from this height,
    // which keeps them together on stages of different heights.
    const double ground = stage.height() - 120;
    const auto crowd =
        layer.add<MascotTinyField>(stage.story, mascots, readFillers(app::Config::at("puzzle_mode.mascots_filler")));
    crowd->setY(ground + 10);
    crowd->xPos(0);
    const auto airship = layer.add<Airship>(stage.story, "bonus", 0, "0", 0, 0.0);
    airship->setPosition(stage.width() - airship->width() - 10, 20);
    // Attached last, so that the smoke and the bursts are on top.
    const auto particleLayer = layer.make<zintar::display::Sprite>();
    controls::map::particles::ParticleManager particles(*particleLayer, stage.story);
    // Holds the particle manager by reference, so the manager must still exist when a sign is
    // unlocked further down.
    const auto burst = [&](double x, double y) { particles.doLockBurst(x, y); };
    const double step = stage.portrait() ? 90 : 120;
    std::vector<std::shared_ptr<PuzzleSign>> signs;
    for (int i = 0; i < 4; ++i) {
        const auto sign =
            layer.add<PuzzleSign>(stage.story, burst, i == 3 ? "hard" : "normal", 36 + i, i + 1, "blank", 0, 0.0);
        sign->setPosition(60 + step * i, ground - 150);
        // Signs 0 and 1 are open with as many stars as their index, sign 2 is locked, and sign 3
        // is a hard one with all three stars.
        sign->updateState(i == 2, i == 3 ? 3 : i);
        signs.push_back(sign);
    }
    const auto villain = layer.add<Villain>(stage.story);
    villain->setPosition(-30, ground - 88);
    villain->update();
    const auto train = layer.add<Train>(stage.story, mascots, std::string(stage.portrait() ? "edith" : "archie"));
    train->setPosition(stage.width() - 40, ground - 88);
    train->updateMascotLocks(60);
    train->update();
    layer.addChild(particleLayer);
    for (int frame = 0; frame < 120; ++frame) {
        // Smoke comes from the point set last, so the funnel's position is passed on before each
        // update. The 120 steps make two seconds, time for a trail to build up.
        particles.setSmokePosition(train->smokePoint().x, train->smokePoint().y);
        particles.update(1.0 / 60);
        stage.game.frame();
    }
    stage.snap("pieces");
    // The locked sign of the four, so this is the one that sends out a burst. The picture follows
    // a quarter of a second later, while the burst is in flight.
    signs[2]->unlock();
    for (int frame = 0; frame < 15; ++frame) {
        particles.update(1.0 / 60);
        stage.game.frame();
    }
    stage.snap("pieces-burst");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapPiecesLook, testing::Values(Device::Desktop, Device::Phone, Device::Tablet));

} // namespace
