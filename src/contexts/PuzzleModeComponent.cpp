/*
 * Turns clicks on the puzzle map into saved choices, questions and the start of a race. Choosing
 * an ability set saves it and opens a question; a yes asks the map to start, and a start click
 * must pass the price check before startRace hides the map and signals the flow. Dismissing the
 * results may lead to a rating or an ad pop-up. _rules is filled in onInit and read without a
 * check, so confirmQuestion and the price check may run only after that.
 */
#include "contexts/PuzzleModeComponent.h"

#include "app/Config.h"
#include "contexts/MessageBoxComponent.h"
#include "contexts/NotificationComponent.h"
#include "controls/map/MapWizard.h"
#include "display/ScreenManager.h"
#include "foundation/localization/Locale.h"
#include "mediators/map/MapScreenMediator.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "platform/Host.h"
#include "views/map/MapScreen.h"

namespace contexts {

namespace {

using app::Publisher;
using models::Models;
using zintar::localization::Locale;

constexpr int TEXT_TOO_FEW_COINS = 2200;
constexpr int TEXT_TOO_FEW_GEMS = 2201;
constexpr int TEXT_CONFIRM_SET = 2204;
constexpr int TEXT_CONFIRM_FREE_SET = 2205;
constexpr int TEXT_CONFIRM_COIN_SET = 2206;
constexpr int TEXT_CONFIRM_GEM_SET = 2207;
constexpr int TEXT_BACK_OUT = 1017;
constexpr int TEXT_START = 2152;

} // namespace

PuzzleModeComponent::PuzzleModeComponent(MessageBoxComponent& messageBox, NotificationComponent& notifications)
    : _messageBox(messageBox), _notifications(notifications) {}

void PuzzleModeComponent::onInit() {
    _rules.emplace(app::Config::at("puzzle_mode"));
    _ratePopupChance = app::Config::at("rate_app.popup_chance").number();
    _adPopupChance = app::Config::at("ad_service.popup_chance").number();

    context().registerScreenType<views::map::MapScreen, mediators::map::MapScreenMediator>(SCREEN_MAP, LAYER_BASE);

    janitor().subscribe(Publisher::PUZZLE_START_CLICKED, this, &PuzzleModeComponent::onStartClicked);
    janitor().subscribe(Publisher::PUZZLE_LEVEL_CHANGED, this, &PuzzleModeComponent::onLevelChanged);
    janitor().subscribe(Publisher::PUZZLE_ABILITY_CHANGED, this, &PuzzleModeComponent::onAbilityChanged);
    janitor().subscribe(Publisher::PUZZLE_MASCOT_CHANGED, this, &PuzzleModeComponent::onMascotChanged);
    janitor().subscribe(Publisher::PUZZLE_AVATAR_SELECTED, this, &PuzzleModeComponent::onAvatarSelected);
    relay(Publisher::PUZZLE_RATE_GAME_CLICKED, SIGNAL_PUZZLE_SHOW_RATE_POPUP);
    janitor().subscribe(Publisher::PUZZLE_RESULTS_DISMISSED, this, &PuzzleModeComponent::onResultsDismissed);

    registerHandler(HANDLER_SHOW_PUZZLE, &PuzzleModeComponent::handlerShowPuzzle);
    registerHandler(HANDLER_RESTORE_MENUS, &PuzzleModeComponent::handlerRestoreMenus);
    // A video-ad service would run these; no signal of the flow does.
    registerHandler(HANDLER_SET_VIDEO_AD_AVAILABLE, &PuzzleModeComponent::handlerSetVideoAdAvailable);
    registerHandler(HANDLER_SET_VIDEO_AD_UNAVAILABLE, &PuzzleModeComponent::handlerSetVideoAdUnavailable);
    registerHandler(HANDLER_GIVE_VIDEO_AD_REWARD, &PuzzleModeComponent::handlerGiveVideoAdReward);
}

void PuzzleModeComponent::handlerSetVideoAdAvailable() {
    _videoAdAvailable = true;
}

void PuzzleModeComponent::handlerSetVideoAdUnavailable() {
    _videoAdAvailable = false;
}

void PuzzleModeComponent::handlerGiveVideoAdReward() {
    // The reward is the service's to name and grant, and this game has no such service, so nothing is granted here.
}

void PuzzleModeComponent::onStartClicked(const app::PuzzleChoice& choice) {
    if (canPayForAbilitySet()) {
        startRace(choice);
    }
}

bool PuzzleModeComponent::canPayForAbilitySet() {
    // Only compares: no coins or gems are taken here. The set is the one that onAbilityChanged
    // saved in the profile.
    const models::PuzzleModeModule& purse = Models::puzzleModule();
    // With nothing chosen yet the race takes the first set, which is free.
    const models::AbilitySet* set = _rules->findAbilitySet(purse.lastUsedAbilitySet());
    if (!set) {
        return true;
    }
    int refusal = 0;
    // A purse that holds exactly the price is enough: at a cost of 100, 100 coins pass and 99 are
    // refused. A set in neither currency is not refused.
    if (set->currency == models::CURRENCY_COINS && purse.coins() < set->cost) {
        refusal = TEXT_TOO_FEW_COINS;
    } else if (set->currency == models::CURRENCY_GEMS && purse.premiumCoins() < set->cost) {
        refusal = TEXT_TOO_FEW_GEMS;
    }
    if (refusal == 0) {
        return true;
    }
    // The map sent its wizard away when it asked for the start: bring it back once the notice has gone.
    _notifications.queueMessage(Locale::text(refusal), {}, [this] { handlerRestoreMenus(); });
    return false;
}

void PuzzleModeComponent::startRace(const app::PuzzleChoice& choice) {
    // Set before any signal goes out, because the handlers of SIGNAL_PUZZLE_START start the game
    // and load the music that the puzzle mode names.
    Models::puzzleMode().setLevel(choice.group, choice.id);
    // Sent before the map is hidden, so that the backdrop is called back before the map goes.
    context().sendSignal(SIGNAL_PUZZLE_HIDDEN);
    // The start signal waits in the callback, so that the map is hidden and removed before the
    // race begins. The choice is a reference and may be gone by then; it is used up above and not
    // captured.
    context().hideScreen(SCREEN_MAP, [this] {
        // A kept map would offer the airship's race again and again, so it goes whatever the configuration says.
        zintar::display::ScreenManager& screens = context().screenManager();
        if (screens.hasScreen(SCREEN_MAP)) {
            screens.removeScreen(SCREEN_MAP);
        }
        context().sendSignal(SIGNAL_PUZZLE_START);
    });
}

void PuzzleModeComponent::onLevelChanged(const app::PuzzleChoice& choice) {
    Models::puzzleModule().setLastPuzzle(choice.group, choice.id);
}

void PuzzleModeComponent::onAbilityChanged(int abilitySetId) {
    // Saved before the question, so that backing out keeps the new choice.
    Models::puzzleModule().setLastUsedAbilitySet(abilitySetId);
    confirmAbilitySet(abilitySetId);
}

std::string PuzzleModeComponent::confirmQuestion(int abilitySetId) const {
    const models::AbilitySet* set = _rules->findAbilitySet(abilitySetId);
    // An unknown id still gets a question, one that is given no kit or price.
    if (!set) {
        return Locale::text(TEXT_CONFIRM_SET);
    }
    int question = TEXT_CONFIRM_FREE_SET;
    // A cost of 0 keeps the free question whatever the currency. A set for 50 coins gets the coin
    // question, with "50" filled in as the price.
    if (set->cost > 0 && set->currency == models::CURRENCY_COINS) {
        question = TEXT_CONFIRM_COIN_SET;
    } else if (set->cost > 0 && set->currency == models::CURRENCY_GEMS) {
        question = TEXT_CONFIRM_GEM_SET;
    }
    return Locale::filledIn(question, {{"kit", Locale::text(set->title)}, {"price", std::to_string(set->cost)}});
}

void PuzzleModeComponent::confirmAbilitySet(int abilitySetId) {
    // The question names the kit and its price, and stands in the wizard beside the kit's card.
    std::optional<views::PanelPlace> inPanel;
    // The place needs both the map and a card for this set. If either is missing, inPanel stays
    // empty and the box stands in the middle of the stage.
    if (const auto* map = dynamic_cast<const views::map::MapScreen*>(context().getScreen(SCREEN_MAP))) {
        if (const std::optional<scene::Rect> card = map->abilityCardBounds(abilitySetId)) {
            inPanel = views::PanelPlace{map->wizard()->panelBounds(), *card};
        }
    }
    // The callbacks follow the order of the labels, backing out first. The price is not checked
    // here: a set that is too dear is refused when the start click arrives.
    _messageBox.showMessageBox(
        confirmQuestion(abilitySetId), {}, {Locale::text(TEXT_BACK_OUT), Locale::text(TEXT_START)},
        {[this] { _messageBox.hideMessageBox(); },
         [this] {
             _messageBox.hideMessageBox();
             context().callMediatorFunction(SCREEN_MAP, &mediators::map::MapScreenMediator::requestStartGame);
         }},
        {}, inPanel);
}

void PuzzleModeComponent::onMascotChanged(int mascotId) {
    Models::puzzleModule().setLastUsedMascot(mascotId);
}

void PuzzleModeComponent::onAvatarSelected(const std::string& avatar) {
    Models::puzzleModule().setAvatar(avatar);
}

void PuzzleModeComponent::onResultsDismissed() {
    // One draw serves both chances, so at most one pop-up follows a race. With chances of 0.2 and
    // 0.1, say, a draw of 0.15 asks for a rating, 0.25 lies below the sum of 0.3 and shows the ad
    // pop-up, and 0.6 shows neither.
    const double draw = platform::random();
    if (draw < _ratePopupChance) {
        context().sendSignal(SIGNAL_PUZZLE_SHOW_RATE_POPUP);
    } else if (draw < _ratePopupChance + _adPopupChance) {
        context().sendSignal(SIGNAL_PUZZLE_SHOW_AD_SERVICE_POPUP);
    }
}

void PuzzleModeComponent::handlerShowPuzzle() {
    models::Models& models = Models::instance();
    // The mode of the last race is kept, so that the map can still read its results.
    if (models.getGameMode() != models::GM_PUZZLE) {
        models.setGameMode(models::GM_PUZZLE);
    }
    context().showScreen(SCREEN_MAP);
    // Signalled after the map has been asked for, because the handlers take the backdrop away.
    context().sendSignal(SIGNAL_PUZZLE_SHOWN);
}

void PuzzleModeComponent::handlerRestoreMenus() {
    // This also runs when a refusal notice has gone, and the map may have been hidden in the
    // meantime; there is then no menu to bring back.
    if (context().isScreenShown(SCREEN_MAP)) {
        context().callMediatorFunction(SCREEN_MAP, &mediators::map::MapScreenMediator::restoreMenu);
    }
}

} // namespace contexts
