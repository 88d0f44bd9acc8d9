/*
 * Boots the game on an offscreen stage and gives a test the means to look at it, wait on it and
 * touch it. Construction sets up the host, then the media, then an optional saved profile, and
 * ends in the launch. Waits here go through `waitUntil`, which lets virtual time run and turns a
 * timeout into an exception describing the screen. Searches walk the live scene afresh on each
 * call, so a node that was found should be used before more time runs.
 */
#include "support/game/GameDriver.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "desktop/system/SystemHost.h"
#include "main/BubbleMain.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"
#include "scene/TextField.h"
#include "shell/App.h"
#include "views/game/GameScreen.h"
#include "views/game_complete/GameCompleteScreen.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace support {

namespace {

// What sets one device apart. The rows of the table below stand in the order of the `Device`
// enumerators.
struct DeviceTraits {
    const char* name;
    desktop::Screen screen;
    platform::PixelSize stage;
};

constexpr DeviceTraits DEVICES[] = {{"desktop", desktop::DESKTOP_SCREEN, {800, 600}},
                                    {"phone", desktop::PHONE_SCREEN, {390, 585}},
                                    {"tablet", desktop::TABLET_SCREEN, {1067, 600}}};

// The enumerator's value is the row, so `Device::Phone`, being 1, gives "phone". A new device
// needs its row at the same position.
const DeviceTraits& traitsOf(Device device) {
    return DEVICES[static_cast<int>(device)];
}

// Rounds to the nearest pixel, halves upwards: the phone's 390 x 585 at a zoom of 1.5 becomes 585
// x 878, from 877.5.
platform::PixelSize windowSize(const GameOptions& options) {
    const auto [width, height] = traitsOf(options.device).stage;
    return {static_cast<int>(std::lround(width * options.zoom)), static_cast<int>(std::lround(height * options.zoom))};
}

// Brings the models up by themselves before the game exists, and shuts them down again so that the
// launch can set up its own. The modules are added before the load and filled after it, so that
// what `fill` sets goes on top of what was loaded.
void prepareProfile(const std::function<void(models::PuzzleModeModule&)>& fill) {
    using models::Models;
    app::Config::initialize(false);
    Models::initialize();
    Models::userProfile().addModule<models::SharedModule>();
    Models::userProfile().addModule<models::PuzzleModeModule>();
    Models::userProfile().load();
    fill(Models::puzzleModule());
    Models::shutdown();
}

// Puts a parent before its children and siblings in their order, which is what lets `find` take
// the last match as the topmost. A hidden node ends the walk there, so its visible children are
// left out too.
void collectVisible(scene::Node& node, std::vector<scene::Node*>& nodes) {
    if (!node.visible()) {
        return;
    }
    nodes.push_back(&node);
    if (const scene::Container* container = node.asContainer()) {
        for (const scene::NodePtr& child : container->childNodes()) {
            collectVisible(*child, nodes);
        }
    }
}

// Holds for a mirrored box as well: x 100 with width -40 spans 60 to 100, and gives 80.
scene::Point middleOf(const scene::Node& node) {
    const scene::Rect box = node.getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

} // namespace

std::ostream& operator<<(std::ostream& out, Device device) {
    return out << traitsOf(device).name;
}

detail::HostHolder::HostHolder(const GameOptions& options) : testHost(desktop::SystemHost::findRoot()) {
    testHost.device().installed = options.device != Device::Desktop;
    testHost.extensions().available = testHost.device().installed;
    testHost.random().seed(options.seed);
}

// Both bases read `options` before it is moved into the member, as bases are initialised first.
// From there on only `_options` holds the values.
GameDriver::GameDriver(GameOptions options)
    : HostHolder(options),
      OffscreenMedia(testHost, traitsOf(options.device).screen, windowSize(options)),
      _options(std::move(options)) {
    if (_options.profile) {
        prepareProfile(_options.profile);
    }
    launch();
}

GameDriver::~GameDriver() = default;

void GameDriver::restart() {
    // The old game has to be gone before the next is built; assigning over it would have both
    // alive at once. The profile is not filled in again, so progress saved during the run is kept.
    _main.reset();
    launch();
}

void GameDriver::launch() {
    _main = std::make_unique<app::BubbleMain>();
    if (_main->crashed()) {
        throw std::runtime_error(testHost.console().lines.back());
    }
    if (!_options.crashBox) {
        desktop().window().setUncaughtErrorHandler(nullptr);
    }
    // Merged once the game's constructor is through and before the wait below runs any frames. A
    // restart merges it again.
    if (!_options.config.empty()) {
        app::Config::instance().mergeText(_options.config);
    }
    // A crash ends the wait as well, instead of using up the whole patience.
    waitUntil([this] { return app::App::instance() || _main->crashed(); }, "the start");
}

contexts::BaseContext& GameDriver::context() {
    return dynamic_cast<contexts::BaseContext&>(*app::App::instance()->context());
}

scene::Point GameDriver::stagePoint(double x, double y) const {
    return {app::Config::stageWidth() * x, app::Config::stageHeight() * y};
}

// A screen can be known to the context without being on display, hence the check for a parent.
bool GameDriver::isOnScreen(std::string_view screen) {
    const zintar::display::Screen* view = context().getScreen(screen);
    return view && view->parent();
}

// The middle has to lie on the stage, so a text that is visible but has slid out past the edge
// does not count.
scene::Node* GameDriver::findText(std::string_view text) {
    const scene::Rect stage{0, 0, app::Config::stageWidth(), app::Config::stageHeight()};
    return find<scene::TextField>(
        [&](scene::TextField& field) { return field.text() == text && stage.contains(middleOf(field)); });
}

void GameDriver::waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (!runUntil(condition, seconds)) {
        throw std::runtime_error(
            fmt::format("Waited {} s in vain for {}. On screen:{}", seconds, what, describeScreen()));
    }
}

void GameDriver::waitForScreen(std::string_view screen, double seconds) {
    waitUntil([&] { return isOnScreen(screen); }, fmt::format("the screen '{}'", screen), seconds);
}

void GameDriver::waitForScreenToGo(std::string_view screen, double seconds) {
    waitUntil([&] { return !isOnScreen(screen); }, fmt::format("the screen '{}' to go", screen), seconds);
}

scene::Node& GameDriver::waitForText(std::string_view text, double seconds) {
    waitUntil([&] { return findText(text) != nullptr; }, fmt::format("the text '{}'", text), seconds);
    // No frame runs between the wait and this second search, so the text found by the wait is
    // still there.
    return *findText(text);
}

void GameDriver::tap(const scene::Node& node) {
    tap(middleOf(node));
}

void GameDriver::tapText(std::string_view text) {
    std::optional<scene::Point> last;
    const auto hasComeToRest = [&] {
        const scene::Node* node = findText(text);
        // Keeps the position from the previous check and stores the new one. The first check has
        // nothing to compare with, and a text that vanishes clears the position, so rest takes two
        // sightings in a row less than 0.01 points apart.
        const auto before = std::exchange(last, node ? std::optional(middleOf(*node)) : std::nullopt);
        return before && last && std::hypot(last->x - before->x, last->y - before->y) < 0.01;
    };
    waitUntil(hasComeToRest, fmt::format("the text '{}' to come to rest", text));
    tap(*last);
}

void GameDriver::startPuzzle(int puzzle) {
    models::Models::instance().setGameMode(models::GM_PUZZLE);
    if (context().getScreen("map")) {
        // As a sign does: the flow takes the map away before the race comes.
        app::Publisher::send_p(app::Publisher::PUZZLE_START_CLICKED, app::PuzzleChoice{"normal", puzzle});
        return;
    }
    // Without a map there is nothing to take away, so the level is set directly. It has to be set
    // before the signal that starts the race.
    models::Models::puzzleMode().setLevel("normal", puzzle);
    context().sendSignal(contexts::SIGNAL_PUZZLE_START);
}

views::GameScreen& GameDriver::raceScreen() {
    return dynamic_cast<views::GameScreen&>(*context().getScreen("game"));
}

void GameDriver::dismissLineup() {
    waitForScreen("game_complete");
    // The lineup takes a touch from its first moment on.
    tap(stagePoint());
}

void GameDriver::dismissResults(double seconds) {
    waitForResults(seconds);
    tap(stagePoint());
}

void GameDriver::waitForResults(double seconds) {
    waitUntil(
        [&] {
            // The lineup before a race uses the same screen name, and `isEndGame` tells the
            // results from it. The cast gives null while there is no such screen, which simply
            // keeps the wait going.
            const auto* results = dynamic_cast<views::GameCompleteScreen*>(context().getScreen("game_complete"));
            return results && results->isEndGame() && results->inputArea() && results->inputArea()->visible() &&
                   results->parent();
        },
        "the results to take touches", seconds);
}

void GameDriver::snap(std::string_view name) {
    if (_snapper) {
        _snapper(name);
    } else if (const char* folder = std::getenv("PLIMBO_SCREENSHOTS")) {
        saveScreenshot(fmt::format("{}/{}-{}.png", folder, name, traitsOf(_options.device).name));
    } else {
        screenshot();
    }
}

std::vector<scene::Node*> GameDriver::visibleNodes() {
    std::vector<scene::Node*> nodes;
    // A wait can fail before the engine exists, and its message still asks for the nodes; the list
    // is then empty.
    if (scene::Engine::exists()) {
        collectVisible(scene::Engine::current().stage(), nodes);
    }
    return nodes;
}

// Each entry brings its own leading space, as in ` map "Play"`, so the text can follow "On
// screen:" directly and may be empty.
std::string GameDriver::describeScreen() {
    std::string description;
    if (app::App* app = app::App::instance()) {
        for (int i = 0; i < app->screenManager().getScreenCount(); ++i) {
            const std::string& name = app->screenManager().getScreenName(i);
            description += app->screenManager().isScreenShown(name) ? " " + name : "";
        }
    }
    for (const scene::TextField* field : findAll<scene::TextField>()) {
        description += fmt::format(" \"{}\"", field->text());
    }
    return description;
}

} // namespace support
