// The lineup and the results on every stage, with the cast's longest names: what each cart shows stands clear of the
// other carts, settled and riding, every name fits its plate in the one size of the row, a badge leaves its rider's
// face alone, the winner's light stays behind the other carts, and the prompt has room of its own.

#include "app/Config.h"
#include "contexts/OptionsComponent.h"
#include "controls/ContinueText.h"
#include "controls/character/AnimatedSprite.h"
#include "controls/character/Character.h"
#include "controls/game/SmallSimComponent.h"
#include "controls/sim/SimControl.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/player_stats/PlayerStatsSet.h"
#include "scene/Engine.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"
#include "views/game_complete/GameCompleteScreen.h"
#include "views/options/OptionsScreen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using controls::game_complete::PlayerCart;
using support::Device;
using support::GameDriver;
using support::inside;
using support::overlap;
using support::visibleOnStage;
using views::GameCompleteScreen;

/// Around the text's glyphs, on the stage.
scene::Rect inkOf(const scene::TextField& field) {
    return field.transformTo(nullptr).apply(field.textBounds());
}

std::string describe(const scene::Rect& r) {
    return fmt::format("({} {} {}x{})", r.x, r.y, r.width, r.height);
}

/// What a cart shows that another cart must keep clear of.
struct CartPieces {
    std::string name;
    scene::Rect tub;
    scene::Rect plate;
    std::optional<scene::Rect> badge;
    std::vector<scene::Rect> names;
    std::vector<double> sizes;

    std::vector<scene::Rect> all() const {
        std::vector<scene::Rect> pieces{tub};
        if (badge) {
            pieces.push_back(*badge);
        }
        pieces.insert(pieces.end(), names.begin(), names.end());
        return pieces;
    }
};

CartPieces piecesOf(const PlayerCart& cart) {
    CartPieces pieces;
    pieces.tub = cart.cockpitFront().getBounds(nullptr);
    pieces.plate = cart.container().transformTo(nullptr).apply(cart.namePlate());
    if (cart.rank() >= 0) {
        pieces.badge = cart.rankPlate().getBounds(nullptr);
    }
    for (const auto& line : cart.nameFields()) {
        if (!line->text().empty()) {
            pieces.name += line->text() + " ";
            pieces.names.push_back(inkOf(*line));
            pieces.sizes.push_back(line->shownFontSize());
        }
    }
    return pieces;
}

/// The pixels where each node shows when it is the only one of them shown; the rest of the screen as it is.
std::vector<std::vector<bool>> inksOf(GameDriver& game, const std::vector<scene::Node*>& nodes) {
    std::vector<bool> wasVisible;
    for (scene::Node* node : nodes) {
        wasVisible.push_back(node->visible());
        node->setVisible(false);
    }
    const platform::Bitmap none = game.screenshot();
    std::vector<std::vector<bool>> inks;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setVisible(wasVisible[i]);
        const platform::Bitmap alone = game.screenshot();
        nodes[i]->setVisible(false);
        std::vector<bool>& ink = inks.emplace_back(none.pixels().size());
        for (std::size_t p = 0; p < ink.size(); ++p) {
            ink[p] = alone.pixels()[p] != none.pixels()[p];
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setVisible(wasVisible[i]);
    }
    return inks;
}

/// How many pixels two inks share.
int shared(const std::vector<bool>& a, const std::vector<bool>& b) {
    int count = 0;
    for (std::size_t p = 0; p < a.size(); ++p) {
        count += a[p] && b[p] ? 1 : 0;
    }
    return count;
}

struct ResultsLayoutTest : testing::TestWithParam<Device> {
    GameDriver game{{.device = GetParam(), .zoom = 2}};

    GameCompleteScreen& screen() {
        return dynamic_cast<GameCompleteScreen&>(*game.context().getScreen("game_complete"));
    }

    /// The race's players, renamed to the longest names of the cast, the local player among them.
    static GameCompleteScreen::Players longNames() {
        static constexpr std::array NAMES{"Baron Rustwick", "Professor Fizz", "Madam Pekoe", "Captain Winch",
                                          "Sigrid Sleet"};
        GameCompleteScreen::Players players;
        std::size_t next = 0;
        for (const auto& player : models::Models::gameMode().players()) {
            player->setName(player->id() == GameCompleteScreen::LOCAL_PLAYER ? "You" : NAMES[next++ % NAMES.size()]);
            players.push_back(player.get());
        }
        return players;
    }

    /// Every frame of the rides, until the carts stop, the carts keep apart, and so do their riders every few frames.
    void waitForTheRides(GameCompleteScreen& shown, const std::string& moment) {
        constexpr int INK_FRAMES = 12;
        bool apart = true;
        int frame = 0;
        game.waitUntil(
            [&] {
                apart = apart && expectApart(shown, moment + " riding");
                if (++frame % INK_FRAMES == 0) {
                    expectInksApart(shown, fmt::format("{} riding, frame {}", moment, frame));
                }
                return std::ranges::none_of(shown.carts(), [](const auto& cart) { return cart->riding(); });
            },
            "the carts to stop");
        // The plates rise once their carts have stopped.
        game.run(1.2);
    }

    /// No cart covers another, riders included: their inks, without the winner's light, share no pixel.
    void expectInksApart(GameCompleteScreen& shown, const std::string& moment) {
        std::vector<scene::Node*> carts;
        for (const auto& cart : shown.carts()) {
            carts.push_back(&cart->container());
        }
        const PlayerCart* lit = nullptr;
        for (const auto& cart : shown.carts()) {
            if (cart->ray()) {
                lit = cart.get();
            }
        }
        const bool lightShown = lit && lit->ray()->visible();
        if (lit) {
            lit->ray()->setVisible(false);
        }
        const std::vector<std::vector<bool>> inks = inksOf(game, carts);
        if (lit) {
            lit->ray()->setVisible(lightShown);
        }
        for (std::size_t a = 0; a < carts.size(); ++a) {
            for (std::size_t b = a + 1; b < carts.size(); ++b) {
                EXPECT_EQ(shared(inks[a], inks[b]), 0)
                    << moment << ": the carts of " << shown.carts()[a]->id() << " and " << shown.carts()[b]->id();
            }
        }
    }

    /// At the faintest of its pulse the prompt is still white on the brown boards, not grey.
    void expectThePromptWhite(GameCompleteScreen& shown, const std::string& moment) {
        constexpr double PULSE_WINDOW = 1.6;
        constexpr int WHITE = 215;
        const controls::ContinueText& prompt = *shown.continueText();
        game.waitUntil([&] { return prompt.alpha() > 0; }, "the prompt");
        // Past its fade-in, then over a whole pulse, the picture at its faintest.
        game.run(0.5);
        double faintest = 2;
        platform::Bitmap picture;
        for (double waited = 0; waited < PULSE_WINDOW; waited += 1.0 / 60) {
            game.frame();
            if (prompt.alpha() < faintest) {
                faintest = prompt.alpha();
                picture = game.screenshot();
            }
        }
        const double scale = picture.width() / app::Config::stageWidth();
        const scene::Rect ink = inkOf(prompt.text());
        int brightest = 0;
        for (int y = static_cast<int>(ink.y * scale); y < static_cast<int>(ink.bottom() * scale); ++y) {
            for (int x = static_cast<int>(ink.x * scale); x < static_cast<int>(ink.right() * scale); ++x) {
                const platform::Rgba pixel = picture.at(x, y);
                brightest = std::max(brightest, std::min({int{pixel.r}, int{pixel.g}, int{pixel.b}}));
            }
        }
        EXPECT_GE(brightest, WHITE) << moment << ": at an alpha of " << faintest;
    }

    /// The winner's light is drawn before every other cart, so that it shines from behind them.
    static void expectTheLightBehindTheRivals(GameCompleteScreen& shown) {
        const auto lit = std::ranges::find_if(shown.carts(), [](const auto& cart) { return cart->ray() != nullptr; });
        ASSERT_NE(lit, shown.carts().end());
        ASSERT_TRUE(visibleOnStage(*(*lit)->ray()));
        std::map<const scene::Node*, int> order;
        int last = 0;
        paintOrder(scene::Engine::current().stage(), order, last);
        const int lightEnds = lastOf(*(*lit)->ray(), order);
        for (const auto& cart : shown.carts()) {
            if (cart != *lit) {
                EXPECT_GT(order.at(&cart->container()), lightEnds) << "the cart of " << cart->id();
            }
        }
    }

    /// Numbers the node and all below it in the order that they are drawn; `last` ends as the last number given.
    static void paintOrder(scene::Node& node, std::map<const scene::Node*, int>& order, int& last) {
        order[&node] = last;
        if (const scene::Container* container = node.asContainer()) {
            for (const scene::NodePtr& child : container->childNodes()) {
                ++last;
                paintOrder(*child, order, last);
            }
        }
    }

    /// The number of the last drawn of the node and all below it.
    static int lastOf(scene::Node& node, const std::map<const scene::Node*, int>& order) {
        int last = order.at(&node);
        if (const scene::Container* container = node.asContainer()) {
            for (const scene::NodePtr& child : container->childNodes()) {
                last = std::max(last, lastOf(*child, order));
            }
        }
        return last;
    }

    /// A rank badge covers nothing of its rider's face.
    void expectFacesShown(GameCompleteScreen& shown, const std::string& moment) {
        for (const auto& cart : shown.carts()) {
            if (cart->rank() < 0) {
                continue;
            }
            const std::vector<std::vector<bool>> inks = inksOf(game, {&cart->rankPlate(), cart->character().face()});
            EXPECT_EQ(shared(inks[0], inks[1]), 0) << moment << ": the badge of " << cart->id();
        }
    }

    /// Whether no piece of one cart covers a piece of another; the first fault fails the test.
    static bool expectApart(GameCompleteScreen& shown, const std::string& moment) {
        std::vector<CartPieces> carts;
        for (const auto& cart : shown.carts()) {
            carts.push_back(piecesOf(*cart));
        }
        for (std::size_t a = 0; a < carts.size(); ++a) {
            for (std::size_t b = a + 1; b < carts.size(); ++b) {
                for (const scene::Rect& mine : carts[a].all()) {
                    for (const scene::Rect& theirs : carts[b].all()) {
                        if (overlap(mine, theirs)) {
                            ADD_FAILURE() << moment << ": " << carts[a].name << describe(mine) << " and "
                                          << carts[b].name << describe(theirs);
                            return false;
                        }
                    }
                }
            }
        }
        return true;
    }

    void expectClearAndFitting(GameCompleteScreen& shown, const std::string& moment) {
        std::vector<CartPieces> carts;
        for (const auto& cart : shown.carts()) {
            carts.push_back(piecesOf(*cart));
        }
        ASSERT_EQ(carts.size(), 5U);
        std::vector<double> sizes;
        for (std::size_t a = 0; a < carts.size(); ++a) {
            const CartPieces& cart = carts[a];
            for (const scene::Rect& name : cart.names) {
                EXPECT_TRUE(inside(cart.plate.inflated(-1), name))
                    << moment << ": " << cart.name << describe(name) << " in " << describe(cart.plate);
            }
            if (cart.badge) {
                EXPECT_FALSE(overlap(*cart.badge, cart.plate)) << moment << ": the badge of " << cart.name;
            }
            sizes.insert(sizes.end(), cart.sizes.begin(), cart.sizes.end());
        }
        expectApart(shown, moment);
        expectInksApart(shown, moment);
        expectFacesShown(shown, moment);
        ASSERT_FALSE(sizes.empty());
        EXPECT_EQ(*std::ranges::min_element(sizes), *std::ranges::max_element(sizes)) << moment << ": one size";
        // Big enough to be read on a phone, too.
        EXPECT_GE(sizes.front(), PlayerCart::MIN_NAME_SIZE) << moment;

        // The prompt is written on the bottom platform's boards, clear of every cart and of the table.
        const scene::Rect prompt = inkOf(shown.continueText()->text());
        EXPECT_TRUE(inside(shown.platformBottom()->getBounds(nullptr), prompt)) << moment << describe(prompt);
        for (const CartPieces& cart : carts) {
            EXPECT_FALSE(overlap(prompt, cart.tub)) << moment << ": " << cart.name;
        }
        if (!shown.tableContainer()->visible()) {
            return;
        }
        EXPECT_FALSE(overlap(prompt, shown.tableContainer()->getBounds(nullptr))) << moment;
        // The table's names, too, in one size, and each clear of the climbs' column, where a long climb may reach
        // its left edge: a gap of a few points on the stage between them.
        constexpr double CLIMB_GAP = 4;
        std::vector<double> rowSizes;
        for (std::size_t row = 1; row < shown.table()->childCount(); ++row) {
            const auto& cells = dynamic_cast<const zintar::display::Sprite&>(*shown.table()->childAt(row));
            const auto& name = dynamic_cast<const scene::TextField&>(*cells.childAt(1));
            const auto& climb = dynamic_cast<const scene::TextField&>(*cells.childAt(2));
            rowSizes.push_back(name.shownFontSize());
            EXPECT_LE(inkOf(name).right() + CLIMB_GAP, climb.getBounds(nullptr).x) << moment << ": " << name.text();
        }
        ASSERT_EQ(rowSizes.size(), 5U);
        EXPECT_EQ(*std::ranges::min_element(rowSizes), *std::ranges::max_element(rowSizes)) << "in the table";
    }

    views::OptionsScreen& options() {
        return dynamic_cast<views::OptionsScreen&>(*game.context().getScreen(contexts::OptionsComponent::SCREEN));
    }

    /// The options plate stands clear of the title, the carts and the big gears of the frame.
    void expectPlateClear(GameCompleteScreen& shown, const std::string& moment) {
        views::OptionsScreen& menu = options();
        const scene::Rect plate = menu.plate().getBounds(nullptr);
        EXPECT_FALSE(overlap(plate, shown.titleBar()->getBounds(nullptr))) << moment;
        for (const auto& cart : shown.carts()) {
            for (const scene::Rect& piece : piecesOf(*cart).all()) {
                EXPECT_FALSE(overlap(plate, piece)) << moment << ": " << cart->id();
            }
        }
        // Nothing of a gear lies under it.
        menu.setVisible(false);
        for (const auto& gear : shown.gears()) {
            EXPECT_EQ(game.pixelsShownWithin(*gear, {plate}).front(), 0) << moment << describe(plate);
        }
        menu.setVisible(true);
    }

    /// After the local board's end, while the race's last moments show, the plate covers none of the boards.
    void expectPlateClearOfTheBoards(const std::string& moment) {
        const scene::Rect plate = options().plate().getBounds(nullptr);
        const views::GameScreen& race = game.raceScreen();
        for (int id = views::GameScreen::MAIN_SIM_ID; id <= 1005; ++id) {
            const auto* board = race.getSimComponent(id);
            if (!board) {
                continue;
            }
            const auto* small = dynamic_cast<const controls::SmallSimComponent*>(board);
            const scene::Rect box = small ? small->frame().getBounds(nullptr) : board->simControl().getBounds(nullptr);
            EXPECT_FALSE(overlap(plate, box)) << moment << ": " << id << describe(plate);
        }
    }
};

TEST_P(ResultsLayoutTest, CartsBadgesNamesAndThePromptStandClearOnTheLineupAndTheResults) {
    game.tapText("Tap to start");
    game.startPuzzle(5);
    game.waitForScreen("game_complete");
    GameCompleteScreen& lineup = screen();
    game.waitUntil([&] { return lineup.stage()->y() == 0; }, "the lineup");
    lineup.showLineup(longNames());
    waitForTheRides(lineup, "lineup");
    expectClearAndFitting(lineup, "lineup");
    expectPlateClear(lineup, "lineup");
    expectThePromptWhite(lineup, "lineup");
    game.snap("results-layout-lineup");

    game.tap(game.stagePoint());
    game.waitUntil([&] { return game.raceScreen().timerStarted(); }, "the countdown's end");
    models::Models::gameMode().setTimeLeft(2);
    game.waitUntil([] { return !models::Models::gameMode().isGamePlaying(); }, "the race's end", 20);
    game.run(1);
    expectPlateClearOfTheBoards("race over");
    game.waitForScreen("game_complete", 20);
    GameCompleteScreen& results = screen();
    game.waitUntil([&] { return results.tableContainer()->visible(); }, "the table");
    waitForTheRides(results, "results");
    expectClearAndFitting(results, "results");
    expectPlateClear(results, "results");
    expectTheLightBehindTheRivals(results);
    game.snap("results-layout-table");
}

INSTANTIATE_TEST_SUITE_P(Stages, ResultsLayoutTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace
