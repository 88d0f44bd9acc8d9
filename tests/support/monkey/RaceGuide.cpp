#include "support/monkey/RaceGuide.h"

#include "app/Config.h"
#include "contexts/OptionsComponent.h"
#include "controls/map/AbilityMenu.h"
#include "controls/map/AbilitySet.h"
#include "controls/map/AvatarMenuIntro.h"
#include "controls/map/CharacterDialogue.h"
#include "controls/map/MapWizard.h"
#include "controls/map/MascotMenu.h"
#include "controls/map/MascotSelect.h"
#include "controls/map/PuzzleSign.h"
#include "controls/map/ResultFlash.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "views/map/MapScreen.h"
#include "views/options/OptionsScreen.h"

namespace support {

namespace {

using views::map::MapScreen;

constexpr int TEXT_GOT_IT = 1018;
constexpr int TEXT_NO = 1015;
constexpr int TEXT_RACE = 2152;

bool onStage(const scene::Node& node) {
    const scene::Rect box = node.getBounds(nullptr);
    const scene::Point middle{box.x + box.width / 2, box.y + box.height / 2};
    return middle.x > 0 && middle.y > 0 && middle.x < app::Config::stageWidth() &&
           middle.y < app::Config::stageHeight();
}

bool tapText(GameDriver& game, int text) {
    if (scene::Node* node = game.findText(zintar::localization::Locale::text(text))) {
        game.tap(*node);
        return true;
    }
    return false;
}

/// One knowing move on the map, or false if there is none to make.
bool moveOnMap(GameDriver& game, MapScreen& map) {
    if (!map.isScreenReady() || map.motion().isScrolling()) {
        return false;
    }
    if (map.dialogue() && map.dialogue()->visible()) {
        game.tap(game.stagePoint());
        return true;
    }
    // Answered, the question slides below the stage and stays there.
    if (map.avatarMenu() && map.avatarMenu()->visible() && !map.avatarMenu()->buttons().empty() &&
        onStage(*map.avatarMenu()->buttons().front())) {
        game.tap(*map.avatarMenu()->buttons().front());
        return true;
    }
    if (map.resultFlash() && map.resultFlash()->visible()) {
        game.tap(game.stagePoint());
        return true;
    }
    if (tapText(game, TEXT_RACE)) {
        return true;
    }
    if (controls::map::MapWizard* wizard = map.wizard(); wizard && wizard->visible()) {
        if (wizard->isHiding()) {
            return false;
        }
        if (wizard->step() == controls::map::MapWizard::STEP_MASCOT_MENU) {
            // Choosing a companion goes on to the kits.
            for (const auto& card : wizard->mascotMenu().cards()) {
                if (card->touchable() && card->visible() && onStage(*card)) {
                    game.tap(*card);
                    return true;
                }
            }
            return false;
        }
        if (wizard->step() != controls::map::MapWizard::STEP_ABILITY_MENU) {
            game.tap(wizard->backButton());
            return true;
        }
        for (const auto& card : wizard->abilityMenu().cards()) {
            if (!card->isLocked() && card->visible()) {
                game.tap(*card);
                return true;
            }
        }
        return false;
    }
    // The furthest open sign in view, or else a swipe towards the furthest open one.
    const auto& signs = map.signs();
    const controls::map::PuzzleSign* furthest = nullptr;
    for (auto sign = signs.rbegin(); sign != signs.rend(); ++sign) {
        if ((*sign)->isLocked() || !(*sign)->visible()) {
            continue;
        }
        if (onStage(**sign)) {
            game.tap(**sign);
            return true;
        }
        furthest = furthest ? furthest : sign->get();
    }
    if (!furthest) {
        return false;
    }
    const scene::Rect box = furthest->getBounds(nullptr);
    const double direction = box.x < 0 ? 1 : -1;
    game.drag(game.stagePoint(0.5 - direction * 0.3, 0.5), game.stagePoint(0.5 + direction * 0.3, 0.5), 6);
    return true;
}

/// One knowing move, or false if there is none to make.
bool move(GameDriver& game) {
    // A question stands over everything else, the options menu too; declined, it leaves things as they were.
    if (game.isOnScreen("msg") && tapText(game, TEXT_NO)) {
        return true;
    }
    const auto* options =
        dynamic_cast<views::OptionsScreen*>(game.context().getScreen(contexts::OptionsComponent::SCREEN));
    if (options && options->isMenuOpen()) {
        game.tap(options->plate());
        return true;
    }
    if (tapText(game, TEXT_GOT_IT)) {
        return true;
    }
    // The lineup before a race and the results after it each wait for a tap.
    if (game.isOnScreen("title") || game.isOnScreen("credits") || game.isOnScreen("game_complete")) {
        game.tap(game.stagePoint());
        return true;
    }
    if (game.isOnScreen("map")) {
        return moveOnMap(game, dynamic_cast<MapScreen&>(*game.context().getScreen("map")));
    }
    return false;
}

} // namespace

bool leadIntoRace(GameDriver& game, Monkey& monkey, double seconds) {
    // Patience first: most of what the game shows goes by itself, or waits for one tap.
    constexpr double LOOK_SECONDS = 0.7;
    constexpr int PATIENCE = 8;
    const double end = monkey.tally().gameSeconds + seconds;
    int idleLooks = 0;
    while (monkey.tally().gameSeconds < end) {
        if (models::Models::gameMode().isGamePlaying()) {
            return true;
        }
        if (move(game)) {
            idleLooks = 0;
        } else if (++idleLooks > PATIENCE) {
            monkey.step();
            idleLooks = 0;
        }
        monkey.idle(LOOK_SECONDS);
    }
    return models::Models::gameMode().isGamePlaying();
}

} // namespace support
