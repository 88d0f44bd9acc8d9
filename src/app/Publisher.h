#pragma once

#include "foundation/pubsub/Publisher.h"

#include <string>
#include <vector>

namespace simulation {
class Sim;
}

namespace models {
class Player;
class PlayerStats;
} // namespace models

namespace app {

/// A topic of the application's bus. It knows its bus, so `janitor.subscribe(Publisher::TOPIC, this, &X::f)` is enough.
template <class T = zintar::pubsub::NoDatum>
struct Topic : zintar::pubsub::Topic<T> {
    using zintar::pubsub::Topic<T>::Topic;

    static zintar::pubsub::Publisher& bus();
};

/// Names one puzzle.
struct PuzzleChoice {
    std::string group;
    int id = 0;

    bool operator==(const PuzzleChoice&) const = default;
};

/// What the player is to be told about the saved game: that it cannot be kept, that it is kept again, or that a stored
/// file that could not be used was put aside.
struct ProfileNotice {
    enum class Kind { SaveFailed, SavedAgain, UnreadableSetAside, NewerSetAside, PartlyReadSetAside };

    Kind kind = Kind::SaveFailed;
    /// Where the record, or the file set aside, lies, as the player would look for it.
    std::string where;
    /// Why a save failed: the system's error number (0 when the failure was not the system's) and the error's text.
    int error = 0;
    std::string reason;
};

/// The players of a race, the leader first.
using Standings = std::vector<models::PlayerStats*>;

/// The application's one bus, and everything that is said on it.
class Publisher {
public:
    Publisher() = delete;

    /// Made on first use.
    static zintar::pubsub::Publisher& instance();

    /// Drops every subscription; the next use makes a new, empty bus.
    static void dispose();

    template <class T, class... Callable>
    static void subscribe(const Topic<T>& topic, Callable... listener) {
        instance().subscribe(topic, std::move(listener)...);
    }

    template <class T, class Owner, class Member>
    static void unsubscribe(const Topic<T>& topic, Owner* owner, Member member) {
        instance().unsubscribe(topic, owner, member);
    }

    static void send(const Topic<>& topic) { instance().send(topic); }

    template <class T>
    static void send_p(const Topic<T>& topic, zintar::pubsub::Datum<T> data) {
        instance().send_p(topic, data);
    }

    // Application and start-up
    static constexpr Topic<> LOADING_SPLASH_SCREEN_SHOWN{"loading_splash_screen.shown"};
    static constexpr Topic<> GBL_SHUTDOWN_CLICKED{"app.shutdown_clicked"};
    static constexpr Topic<> APP_ACTIVATED{"app.activated"};
    static constexpr Topic<> APP_DEACTIVATED{"app.deactivated"};
    static constexpr Topic<double> LOADING_PERCENT_CHANGED{"loading.percent_changed"};

    // Shell screens
    static constexpr Topic<> TITLE_SCREEN_CLICKED{"title_screen.clicked"};
    static constexpr Topic<> CREDITS_SCREEN_CLICKED{"credits_screen.clicked"};
    static constexpr Topic<> BACKDROP_SHOWN{"backdrop.shown"};
    static constexpr Topic<int> MESSAGE_BOX_BUTTON_CLICKED{"message_box.button_clicked"};
    static constexpr Topic<> NOTIFICATIONS_COMPLETE{"notifications.complete"};
    static constexpr Topic<> TUTORIAL_MESSAGE_SHOWN{"tutorial.message_shown"};
    static constexpr Topic<> TUTORIAL_MESSAGE_HIDDEN{"tutorial.message_hidden"};

    // Sound and options
    static constexpr Topic<> SOUND_TOGGLE_CLICKED{"sound.toggle_clicked"};
    static constexpr Topic<> MUSIC_TOGGLE_CLICKED{"music.toggle_clicked"};
    static constexpr Topic<bool> SOUND_TOGGLED{"sound.toggled"};
    static constexpr Topic<bool> MUSIC_TOGGLED{"music.toggled"};
    static constexpr Topic<> OPTION_MENU_CREDITS_CLICKED{"option_menu.credits.clicked"};
    static constexpr Topic<> OPTION_MENU_EXIT_GAMEPLAY_CLICKED{"option_menu.exit_gameplay.clicked"};
    static constexpr Topic<> OPTION_MENU_SHOWN{"option_menu.shown"};
    static constexpr Topic<> OPTION_MENU_HIDDEN{"option_menu.hidden"};

    // Puzzle map
    static constexpr Topic<PuzzleChoice> PUZZLE_START_CLICKED{"puzzle.start_clicked"};
    static constexpr Topic<PuzzleChoice> PUZZLE_LEVEL_CHANGED{"puzzle.level_changed"};
    static constexpr Topic<int> PUZZLE_ABILITY_CHANGED{"puzzle.ability_changed"};
    static constexpr Topic<int> PUZZLE_MASCOT_CHANGED{"puzzle.mascot_changed"};
    static constexpr Topic<> PUZZLE_RESULTS_DISMISSED{"puzzle.results_dismissed"};
    static constexpr Topic<std::string> PUZZLE_AVATAR_SELECTED{"puzzle.avatar_selected"};
    static constexpr Topic<> PUZZLE_RATE_GAME_CLICKED{"puzzle.rate_game.clicked"};

    // Race screen
    static constexpr Topic<> GAME_SCREEN_LOADED{"game.screen.loaded"};
    static constexpr Topic<> GAME_SCREEN_ASSEMBLED{"game.screen.assembled"};
    static constexpr Topic<> GAME_SCREEN_READY{"game.screen.ready"};
    static constexpr Topic<> GAME_START_CLICKED{"game.start_clicked"};
    static constexpr Topic<> GAME_COMPLETE_CLOSE_CLICKED{"game_complete.close_clicked"};
    static constexpr Topic<> GAME_INTRO_CLOSE_CLICKED{"game_intro.close_clicked"};
    static constexpr Topic<> GAME_CONTROLS_FIRE{"model.sim.fire"};
    static constexpr Topic<double> GAME_CONTROLS_AIM{"model.sim.aim"};
    static constexpr Topic<> GAME_CONTROLS_SWAP{"model.sim.swap"};

    // Model layer
    static constexpr Topic<bool> MODEL_GAME_PAUSE{"model.game.pause"};
    static constexpr Topic<> MODEL_GAME_INIT{"model.game.init"};
    static constexpr Topic<> MODEL_GAME_SYNC_COMPLETE{"model.game.sync_complete"};
    static constexpr Topic<> MODEL_GAME_START{"model.game.start"};
    static constexpr Topic<> MODEL_GAME_CANCELLED{"model.game.cancelled"};
    static constexpr Topic<> MODEL_ALL_GAMES_OVER{"model.all.games.over"};
    static constexpr Topic<Standings> MODEL_GAME_STATS_CHANGED{"model.game.stats_changed"};
    static constexpr Topic<models::Player&> MODEL_PLAYER_CHANGED{"model.player_changed"};
    static constexpr Topic<simulation::Sim&> MODEL_SIM_RESET{"model.sim.reset"};
    static constexpr Topic<simulation::Sim&> MODEL_SIM_CHANGED{"model.sim_changed"};
    static constexpr Topic<simulation::Sim&> MODEL_SIM_FIRE_PROHIBITED{"model.sim.fire_prohibited"};
    static constexpr Topic<> MODEL_REPLAY_STARTED{"model.replay.started"};
    static constexpr Topic<> MODEL_REPLAY_ENDED{"model.replay.ended"};
    static constexpr Topic<> MODEL_REPLAY_PAUSE{"model.replay.pause"};
    static constexpr Topic<> MODEL_REPLAY_UNPAUSE{"model.replay.unpause"};
    static constexpr Topic<> MODEL_USER_PROFILE_CHANGED{"model.user_profile_changed"};
    static constexpr Topic<ProfileNotice> MODEL_USER_PROFILE_NOTICE{"model.user_profile_notice"};
    static constexpr Topic<> MODEL_USER_INVENTORY_CHANGED{"model.user_inv_changed"};
    static constexpr Topic<> MODEL_USER_LOADOUT_CHANGED{"model.user_loadout_changed"};

    // Relays inside the model layer
    static constexpr Topic<double> MODEL_INT_INPUT_AIM{"model.int.input.aim"};
    static constexpr Topic<> MODEL_INT_INPUT_FIRE{"model.int.input.fire"};
    static constexpr Topic<> MODEL_INT_INPUT_SWAP{"model.int.input.swap"};
    static constexpr Topic<> MODEL_INT_REPLAY_PLAY{"model.int.replay.play"};
    static constexpr Topic<> MODEL_INT_REPLAY_PAUSE{"model.int.replay.pause"};
    static constexpr Topic<> MODEL_INT_REPLAY_BACK{"model.int.replay.back"};
    static constexpr Topic<> MODEL_INT_REPLAY_FORWARD{"model.int.replay.forward"};
    static constexpr Topic<> MODEL_INT_REPLAY_START{"model.int.replay.start"};
    static constexpr Topic<> MODEL_INT_REPLAY_END{"model.int.replay.end"};

    // Reserved for screens that no flow shows
    static constexpr Topic<> MAIN_MENU_PLAY_CLICKED{"main_menu.play_clicked"};
    static constexpr Topic<> MAIN_MENU_MAP_CLICKED{"main_menu.map_clicked"};
    static constexpr Topic<> MAIN_MENU_SCRATCH_CARD_CLICKED{"main_menu.scratch_card_clicked"};
    static constexpr Topic<> SKILL_SELECTOR_CLICK{"skill.click"};
    static constexpr Topic<> LEVEL_TEST_PLAY_CLICKED{"level_test.play_clicked"};
    static constexpr Topic<> STORE_CLOSE_CLICKED{"store.close_click"};
    static constexpr Topic<> STORE_ITEM_CLICK{"store.item_click"};
    static constexpr Topic<> STORE_ITEM_HIGHLIGHT{"store.item_highlight"};
};

template <class T>
zintar::pubsub::Publisher& Topic<T>::bus() {
    return Publisher::instance();
}

} // namespace app
