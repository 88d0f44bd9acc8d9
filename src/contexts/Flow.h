/*
 * Components and contexts meet through these names alone: a component registers a handler under
 * one name and announces events under another, without knowing who is on the other side. What
 * identifies a name is its text, not the constant that holds it. Signals and handlers have
 * separate types, so that one cannot be passed where the other is expected, while layers are plain
 * strings. Declaring a name here has no effect until a component registers or sends it.
 */
#pragma once

// The vocabulary of the screen flow. Components send signals and register handlers; the contexts wire the two together.

#include <compare>
#include <string_view>

namespace contexts {

/// Names something that has happened in the flow.
struct SignalName {
    // Does not own its characters. The constants below view string literals, which last for the
    // whole program; a name made from a temporary string would dangle once stored.
    std::string_view text;

    // Compares the texts and also provides ==, so names can be keys of an ordered map. Two
    // constants with equal text would be one and the same signal.
    auto operator<=>(const SignalName&) const = default;
};

/// Names something that a component can do.
struct HandlerName {
    // Has the same lifetime rule as a signal's text. It needs to be unique among handlers only,
    // since the two types are not compared with each other.
    std::string_view text;

    auto operator<=>(const HandlerName&) const = default;
};

// Layers, bottom to top
inline constexpr std::string_view LAYER_BACKDROP = "backdrop";
// The race screen and the results screen share this layer. The order of these constants does not
// stack anything by itself: addLayer puts each new layer on top, so the layers have to be added in
// this order.
inline constexpr std::string_view LAYER_BASE = "base";
inline constexpr std::string_view LAYER_OVERLAY = "overlay";
inline constexpr std::string_view LAYER_OPTIONS = "options";
inline constexpr std::string_view LAYER_MESSAGE = "message";
// Also holds the loading splash, which therefore covers the screens of the layers below it, the
// spinner's included.
inline constexpr std::string_view LAYER_CREDITS = "credits";

// Start-up and title
inline constexpr SignalName SIGNAL_INIT{"signal_init"};
inline constexpr SignalName SIGNAL_TITLE_SCREEN_HIDDEN{"signal_title_screen_hidden"};
inline constexpr SignalName SIGNAL_BACKDROP_SHOWN{"signal_backdrop_shown"};
inline constexpr SignalName SIGNAL_BACKDROP_HIDDEN{"signal_backdrop_hidden"};

// Options and credits
inline constexpr SignalName SIGNAL_OPTION_SCREEN_SHOWN{"signal_option_screen_shown"};
inline constexpr SignalName SIGNAL_OPTION_SCREEN_HIDDEN{"signal_option_screen_hidden"};
inline constexpr SignalName SIGNAL_OPTION_CREDITS_CLICKED{"signal_option_credits_clicked"};
inline constexpr SignalName SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED{"signal_option_exit_gameplay_clicked"};
// CreditsComponent only passes the click on. The screen stays up until HANDLER_HIDE_CREDITS runs.
inline constexpr SignalName SIGNAL_CREDITS_CLICKED{"signal_credits_clicked"};
// Sent from the callback of the screen's hide. The other layers fade back in on their own tweens,
// so they need not be fully visible yet.
inline constexpr SignalName SIGNAL_CREDITS_HIDDEN{"signal_credits_hidden"};

// The map
inline constexpr SignalName SIGNAL_PUZZLE_SHOWN{"signal_puzzle_shown"};
inline constexpr SignalName SIGNAL_PUZZLE_HIDDEN{"signal_puzzle_hidden"};
inline constexpr SignalName SIGNAL_PUZZLE_START{"signal_puzzle_start"};
inline constexpr SignalName SIGNAL_PUZZLE_SHOW_RATE_POPUP{"signal_puzzle_show_rate_popup"};
inline constexpr SignalName SIGNAL_PUZZLE_SHOW_AD_SERVICE_POPUP{"signal_puzzle_show_ad_service_popup"};
inline constexpr SignalName SIGNAL_PUZZLE_SHOW_VIDEO_AD{"signal_puzzle_show_video_ad"};
inline constexpr SignalName SIGNAL_SHOW_INTERSTITIAL_COMPLETE{"signal_show_interstitial_complete"};

// The race
inline constexpr SignalName SIGNAL_GAME_READY{"signal_game_ready"};
// Relayed straight from the model's topic, with no work on the screens in between.
inline constexpr SignalName SIGNAL_GAME_START{"signal_game_start"};
// This and the next signal come from one model topic and its flag, so they report what the game
// mode did and not what was requested.
inline constexpr SignalName SIGNAL_GAME_PAUSED{"signal_game_paused"};
inline constexpr SignalName SIGNAL_GAME_UNPAUSED{"signal_game_unpaused"};
// GameComponent sends it only if the race screen counts as shown, which it does from the request
// to show on, even while it loads.
inline constexpr SignalName SIGNAL_GAMEPLAY_DEACTIVATE{"signal_gameplay_deactivate"};
// Sent after the results screen was asked to show, and also when a missing screen kept it from
// showing.
inline constexpr SignalName SIGNAL_GAME_OVER{"signal_game_over"};
// Follows the removal of the race screen, both after the results are closed and after a cancelled
// race. Clearing an old race screen for a new game does not send it.
inline constexpr SignalName SIGNAL_GAME_HIDDEN{"signal_game_hidden"};
inline constexpr SignalName SIGNAL_TUTORIAL_MSG_SHOWN{"signal_tutorial_msg_shown"};
inline constexpr SignalName SIGNAL_TUTORIAL_MSG_HIDDEN{"signal_tutorial_msg_hidden"};

// SharedComponent and SharedContext
inline constexpr HandlerName HANDLER_STARTUP{"handler_startup"};
inline constexpr HandlerName HANDLER_CREDITS_SHOW_BACKDROP{"handler_credits_show_backdrop"};
inline constexpr HandlerName HANDLER_CREDITS_IGNORE_BACKDROP{"handler_credits_ignore_backdrop"};

// LoadingSplashComponent, LoadingSpinnerComponent and TitleScreenComponent
inline constexpr HandlerName HANDLER_SHOW_LOADING_SPLASH{"handler_show_loading_splash"};
// Loads the spinner screen without showing it. The component's update decides when it appears.
inline constexpr HandlerName HANDLER_LOAD_LOADING_SPINNER{"handler_load_loading_spinner"};
inline constexpr HandlerName HANDLER_SHOW_TITLE_SCREEN{"handler_show_title_screen"};

// GameComponent
inline constexpr HandlerName HANDLER_START_GAME{"handler_start_game"};
inline constexpr HandlerName HANDLER_PAUSE_GAME{"handler_pause_game"};
inline constexpr HandlerName HANDLER_UNPAUSE_GAME{"handler_unpause_game"};
// Only asks the game mode to cancel. The screens go when the model publishes its cancelled topic.
inline constexpr HandlerName HANDLER_CANCEL_GAME{"handler_cancel_game"};

// BackdropComponent
inline constexpr HandlerName HANDLER_LOAD_BACKDROP{"handler_load_backdrop"};
inline constexpr HandlerName HANDLER_SHOW_BACKDROP{"handler_show_backdrop"};
inline constexpr HandlerName HANDLER_HIDE_BACKDROP{"handler_hide_backdrop"};
inline constexpr HandlerName HANDLER_BACKDROP_CLIMB{"handler_backdrop_climb"};
inline constexpr HandlerName HANDLER_BACKDROP_DRIFT{"handler_backdrop_drift"};
inline constexpr HandlerName HANDLER_BACKDROP_INTRO{"handler_backdrop_intro"};

// MusicComponent
inline constexpr HandlerName HANDLER_LOAD_UI_MUSIC{"handler_load_ui_music"};
inline constexpr HandlerName HANDLER_LOAD_GAME_INTRO_MUSIC{"handler_load_game_intro_music"};
inline constexpr HandlerName HANDLER_LOAD_TUTORIAL_MUSIC{"handler_load_tutorial_music"};
inline constexpr HandlerName HANDLER_LOAD_GAME_MUSIC{"handler_load_game_music"};
inline constexpr HandlerName HANDLER_START_UI_MUSIC{"handler_start_ui_music"};
inline constexpr HandlerName HANDLER_STOP_UI_MUSIC{"handler_stop_ui_music"};
inline constexpr HandlerName HANDLER_START_GAME_INTRO_MUSIC{"handler_start_game_intro_music"};
inline constexpr HandlerName HANDLER_STOP_GAME_INTRO_MUSIC{"handler_stop_game_intro_music"};
inline constexpr HandlerName HANDLER_START_TUTORIAL_MUSIC{"handler_start_tutorial_music"};
inline constexpr HandlerName HANDLER_STOP_TUTORIAL_MUSIC{"handler_stop_tutorial_music"};
inline constexpr HandlerName HANDLER_START_GAME_MUSIC{"handler_start_game_music"};
inline constexpr HandlerName HANDLER_STOP_GAME_MUSIC{"handler_stop_game_music"};
inline constexpr HandlerName HANDLER_PAUSE_GAME_MUSIC{"handler_pause_game_music"};
inline constexpr HandlerName HANDLER_UNPAUSE_GAME_MUSIC{"handler_unpause_game_music"};

// CreditsComponent
inline constexpr HandlerName HANDLER_SHOW_CREDITS{"HANDLER_SHOW_CREDITS"};
inline constexpr HandlerName HANDLER_HIDE_CREDITS{"HANDLER_HIDE_CREDITS"};

// MessageBoxComponent and NotificationComponent
inline constexpr HandlerName HANDLER_LOAD_MESSAGE_BOX{"handler_load_message_box"};
inline constexpr HandlerName HANDLER_LOAD_NOTIFICATION_SCREEN{"handler_load_notification_screen"};

// OptionsComponent
inline constexpr HandlerName HANDLER_SHOW_OPTIONS_TOGGLER{"handler_show_options_toggler"};
inline constexpr HandlerName HANDLER_SHOW_OPTIONS_MENU{"handler_show_options_menu"};
// The text differs from the constant's name. Matching goes by the text, so use the constant and do
// not spell the name out.
inline constexpr HandlerName HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON{"handler_show_back_to_map_button"};
inline constexpr HandlerName HANDLER_HIDE_EXIT_GAMEPLAY_BUTTON{"handler_hide_back_to_map_button"};
inline constexpr HandlerName HANDLER_SHOW_PAUSE_BUTTON{"handler_show_pause_button"};
inline constexpr HandlerName HANDLER_HIDE_PAUSE_BUTTON{"handler_hide_pause_button"};
inline constexpr HandlerName HANDLER_SHOW_AVATAR_SELECT{"handler_show_avatar_select"};
inline constexpr HandlerName HANDLER_HIDE_AVATAR_SELECT{"handler_hide_avatar_elect"};

// TutorialComponent
inline constexpr HandlerName HANDLER_SETUP_TUTORIAL{"handler_setup_tutorial"};
inline constexpr HandlerName HANDLER_HIDE_TUTORIAL{"handler_hide_tutorial"};

// PuzzleModeComponent
inline constexpr HandlerName HANDLER_RESTORE_MENUS{"handler_restore_menus"};
inline constexpr HandlerName HANDLER_SHOW_PUZZLE{"handler_show_puzzle"};
inline constexpr HandlerName HANDLER_SET_VIDEO_AD_AVAILABLE{"handler_set_video_ad_available"};
inline constexpr HandlerName HANDLER_SET_VIDEO_AD_UNAVAILABLE{"handler_set_video_ad_unavailable"};
inline constexpr HandlerName HANDLER_GIVE_VIDEO_AD_REWARD{"handler_give_video_ad_reward"};

// AdServiceComponent and RatePopupComponent
inline constexpr HandlerName HANDLER_SHOW_AD_SERVICE_POPUP{"handler_show_ad_service_popup"};
inline constexpr HandlerName HANDLER_SHOW_INTERSTITIAL{"handler_show_interstitial"};
inline constexpr HandlerName HANDLER_CACHE_INTERSTITIAL{"handler_cache_interstitial"};
inline constexpr HandlerName HANDLER_SHOW_POPUP{"handler_show_popup"};

// The two choices of interstitial service; nobody registers them
inline constexpr HandlerName HANDLER_USE_AD_SERVICE{"HANDLER_USE_AD_SERVICE"};
inline constexpr HandlerName HANDLER_USE_VIDEO_ADS{"HANDLER_USE_VIDEO_ADS"};

} // namespace contexts
