/*
 * Builds configuration, texts and the model layer on top of a test host, then drives matches tick
 * by tick. The base class brings up configuration and locale before the derived constructor starts
 * the models over them, and destruction runs the other way round. In each tick the clock and the
 * models move by the same simulated time.
 */
#include "support/models/ModelWorld.h"

#include "app/Config.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"

namespace support {
namespace {

using models::Models;
using zintar::localization::Locale;

constexpr double LONGEST_MATCH_SECONDS = 1000;

} // namespace

ConfiguredHost::ConfiguredHost(std::string_view overrides) {
    app::Config::initialize(false);
    // The overrides go in before the locale starts, because it takes its section from the merged
    // configuration.
    app::Config::instance().mergeText(overrides);
    Locale::initialize(app::Config::at("localization"));
}

ConfiguredHost::~ConfiguredHost() {
    app::Publisher::dispose();
    Locale::dispose();
    app::Config::dispose();
}

ModelWorld::ModelWorld(std::string_view overrides) : ConfiguredHost(overrides) {
    restart();
}

ModelWorld::~ModelWorld() {
    Models::shutdown();
}

void ModelWorld::restart() {
    Models::initialize();
    Models::userProfile().addModule<models::SharedModule>();
    Models::userProfile().addModule<models::PuzzleModeModule>();
    Models::userProfile().load();
}

void ModelWorld::startMatch() {
    Models::gameMode().initializeGame();
    Models::gameMode().setReady();
}

void ModelWorld::startPuzzle(std::string_view group, int id) {
    if (Models::instance().getGameMode() != models::GM_PUZZLE) {
        Models::instance().setGameMode(models::GM_PUZZLE);
    }
    Models::puzzleMode().setLevel(group, id);
    startMatch();
}

void ModelWorld::runTicks(int count) {
    const double seconds = Models::simConfig().deltaTime();
    for (int i = 0; i < count; ++i) {
        // The clock takes milliseconds, the models seconds. This moves the clock directly, without
        // the pump that advance() adds.
        clock().advance(seconds * 1000);
        Models::instance().update(seconds);
    }
}

double ModelWorld::runToEnd() {
    double seconds = 0;
    while (Models::gameMode().isGamePlaying()) {
        runTicks(1);
        seconds += Models::simConfig().deltaTime();
        // The limit counts simulated seconds, so a slow machine cannot trip it.
        if (seconds > LONGEST_MATCH_SECONDS) {
            throw std::runtime_error("The match does not end");
        }
    }
    return seconds;
}

models::Player& ModelWorld::player(int id) {
    // PID_FIRST maps to index 0.
    return *Models::gameMode().players().at(id - models::PID_FIRST);
}

} // namespace support
