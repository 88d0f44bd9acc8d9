/*
 * Follows the start of the game from the splash over the title and the credits to the map, on each
 * kind of device. A single test drives it in order, and each step waits for a screen to come or go
 * before the next tap. On the way it opens a message box and a notification straight from the
 * shared context, as these need no race or map behind them.
 */
#include "app/Publisher.h"
#include "contexts/SharedContext.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"
#include "views/options/OptionsScreen.h"
#include "views/shell/CreditsScreen.h"
#include "views/shell/LoadingScreen.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;
using zintar::localization::Locale;

// The text's number in the locale, used to find the entry in the options panel by what it says.
constexpr int TEXT_CREDITS = 52;

class StartUpJourney : public testing::TestWithParam<Device> {};

TEST_P(StartUpJourney, FromTheSplashThroughTheCreditsToTheMap) {
    GameDriver game({.device = GetParam()});
    game.waitForScreen("loading");
    game.waitUntil(
        [&] {
            // The cast gives null once the splash has gone, which also ends the wait, so a splash
            // that fills between two looks does not run into the time limit.
            const auto* splash = dynamic_cast<views::LoadingScreen*>(game.context().getScreen("loading"));
            return !splash || splash->percent() > 0.4;
        },
        "the splash to fill");
    game.snap("journey-loading");

    game.waitForScreenToGo("loading");
    game.waitForScreen("title");
    game.waitForScreen("backdrop");
    game.run(2);
    game.snap("journey-title");

    // The credits open from the options panel, behind the gear.
    auto& options = dynamic_cast<views::OptionsScreen&>(*game.context().getScreen("options"));
    game.tap(options.plate());
    game.tapText(Locale::text(TEXT_CREDITS));
    game.waitForScreen("credits");
    game.run(6);
    game.snap("journey-credits");
    // The credits hide the base layer completely, and the check after them expects it fully back.
    EXPECT_EQ(game.context().getLayer(contexts::LAYER_BASE).alpha(), 0);
    // Each credit is one line, within the stage.
    const auto& credits = dynamic_cast<views::CreditsScreen&>(*game.context().getScreen("credits"));
    for (const auto& line : credits.texts()) {
        const scene::Rect bounds = line->textBounds();
        EXPECT_GE(bounds.x, 4) << line->text();
        // A wrapped text would be about twice as high as one line: with a height of 20 the limit
        // is 30, which a second line would pass.
        EXPECT_LT(bounds.height, 1.5 * line->height()) << line->text();
    }

    game.tap(game.stagePoint());
    game.waitForScreenToGo("credits");
    game.run(2.5);
    EXPECT_EQ(game.context().getLayer(contexts::LAYER_BASE).alpha(), 1);
    EXPECT_TRUE(game.isOnScreen("title"));
    game.tap(options.plate());
    game.run(1);

    // The overlays that the menus and the map use.
    auto& context = dynamic_cast<contexts::SharedContext&>(game.context());
    // Set by the box's own callback, so it proves that the answer was delivered and not just that
    // the box closed.
    bool answered = false;
    context.messageBoxComponent().ask("Leave the race and go back to the map?", [&] { answered = true; });
    game.run(1);
    game.snap("journey-message-box");
    game.tapText("Yes");
    EXPECT_TRUE(answered);
    game.waitForScreenToGo("msg");

    context.notificationComponent().queueMessage("You need 3 more gems for the Royal Works.", "check_off");
    game.run(0.7);
    game.snap("journey-notification");
    // Nothing is tapped here: the notification has to leave by itself.
    game.waitForScreenToGo("notification");

    game.tap(game.stagePoint());
    game.waitForScreenToGo("title");
    game.waitForScreen("map");
}

INSTANTIATE_TEST_SUITE_P(Devices, StartUpJourney, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
