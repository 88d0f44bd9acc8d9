#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

/// Drives a race from the screens' side: it turns the model's match topics and the screens' topics into signals,
/// starts, pauses and cancels the game mode on the shell's request, and shows and hides the race screen and the lineup
/// and results screen at the right moments. Its state lives in the game mode, the screens and the context.
class GameComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN_GAME = "game";
    static constexpr std::string_view SCREEN_GAME_COMPLETE = "game_complete";

protected:
    void onInit() override;

private:
    void registerScreens();

    void handlerStartGame();
    void handlerPauseGame();
    void handlerUnpauseGame();
    void handlerCancelGame();

    void onGameScreenReady();
    void onGameScreenLoaded();
    void onGameCompleteCloseClicked();
    void onGameIntroCloseClicked();
    void onGameInit();
    void onSyncComplete();
    void onPause(bool paused);
    void onCancelled();
    void onAllGamesOver();
    void onDeactivated();

    /// Shows the results screen over the race screen in that state, when both exist.
    void showGameComplete(std::string_view state);
    /// A race or results screen that was kept would break the next race, so after a race both go, whatever the
    /// configuration says.
    void hideAndRemove(std::string_view screen, BaseContext::Callback callback, bool animate);
};

} // namespace contexts
