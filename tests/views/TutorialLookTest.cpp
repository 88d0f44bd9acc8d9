/*
 * Takes puzzles 1 to 4 through their hints on a desktop, a phone and a tablet stage, and measures
 * the window, text, button and hand of each hint. For every puzzle the level is set in the models
 * first, then a signal bound to the tutorial's setup handler brings up the screen, and the message
 * that the game screen is assembled follows. Tapping the close button leads to the next hint. The
 * screen has to be gone before the next puzzle sends the same signal.
 */
#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/TutorialComponent.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "support/game/GameDriver.h"
#include "views/tutorial/TutorialScreen.h"

#include <gtest/gtest.h>

namespace {

using app::Publisher;
using support::Device;
using support::inside;

/// Every hint of every puzzle, on every stage: the window lies on the stage and the text inside it.
class TutorialLook : public testing::TestWithParam<Device> {};

TEST_P(TutorialLook, EveryHintFitsItsWindowAndTheStage) {
    support::GameDriver game({.device = GetParam()});
    // Until the loading screen is up the native splash covers everything.
    Publisher::send(Publisher::LOADING_SPLASH_SCREEN_SHOWN);
    const scene::Rect stage{0, 0, app::Config::stageWidth(), app::Config::stageHeight()};
    models::Models::instance().setGameMode(models::GM_PUZZLE);
    for (int puzzle = 1; puzzle <= 4; ++puzzle) {
        models::Models::puzzleMode().setLevel(models::PUZZLE_GROUP_NORMAL, puzzle);
        constexpr contexts::SignalName SIGNAL{"test"};
        game.context().setSignalHandlers(SIGNAL, {contexts::HANDLER_SETUP_TUTORIAL});
        game.context().sendSignal(SIGNAL);
        game.waitForScreen(contexts::TutorialComponent::SCREEN);
        auto& view = dynamic_cast<views::TutorialScreen&>(*game.context().getScreen("tutorial"));
        Publisher::send(Publisher::GAME_SCREEN_ASSEMBLED);
        game.run(0.8);
        // The number of hints is not fixed here: the loop ends once a tap leaves no window in
        // view.
        for (int hint = 1; view.window()->visible(); ++hint) {
            const scene::Rect window = view.windowFrame();
            const scene::Rect text = view.text()->getBounds(nullptr);
            const scene::Rect button = view.closeButton()->getBounds(nullptr);
            EXPECT_TRUE(inside(stage, window)) << "puzzle " << puzzle << ", hint " << hint;
            // The height is that of the measured text, not of its node.
            EXPECT_LE(text.y + view.text()->textBounds().height, button.y) << "puzzle " << puzzle;
            // At alpha 0 no hand is drawn, so its place does not matter.
            if (view.handContainer().alpha() > 0) {
                EXPECT_TRUE(inside(stage, view.handContainer().getBounds(nullptr)))
                    << "puzzle " << puzzle << ", hint " << hint;
            }
            game.snap("tutorial_" + std::to_string(puzzle) + "_" + std::to_string(hint));
            game.tap(*view.closeButton());
            game.run(0.7 + 0.8);
        }
        game.context().hideScreen("tutorial");
        game.waitForScreenToGo("tutorial");
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, TutorialLook, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace
