#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "contexts/OptionsComponent.h"
#include "foundation/localization/Locale.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"
#include "views/options/OptionsScreen.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::inside;

/// The open panel on every stage, on the map and in a race: it lies on the stage, and every label fits its box.
class OptionsLook : public testing::TestWithParam<Device> {};

/// The mean of red, green and blue over an area of the stage, from 0 to 255.
double brightness(support::GameDriver& game, const scene::Rect& area) {
    const platform::Bitmap shot = game.screenshot();
    const double scale = shot.scale();
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(area.y * scale); y < static_cast<int>(area.bottom() * scale); ++y) {
        for (int x = static_cast<int>(area.x * scale); x < static_cast<int>(area.right() * scale); ++x) {
            const platform::Rgba pixel = shot.at(x, y);
            sum += (pixel.r + pixel.g + pixel.b) / 3.0;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

TEST_P(OptionsLook, ThePanelAndItsLabelsFit) {
    support::GameDriver game({.device = GetParam()});
    game.waitForScreen("title");
    game.waitUntil([] { return app::App::instance()->assetManager().allLoaded(); }, "the start-up's loads");
    auto& screen = dynamic_cast<views::OptionsScreen&>(*game.context().getScreen(contexts::OptionsComponent::SCREEN));
    const scene::Rect stage{0, 0, app::Config::stageWidth(), app::Config::stageHeight()};

    const auto look = [&](std::string_view name, std::initializer_list<contexts::HandlerName> handlers) {
        constexpr contexts::SignalName SIGNAL{"test"};
        game.context().setSignalHandlers(SIGNAL, handlers);
        game.context().sendSignal(SIGNAL);
        game.run(0.1);
        const scene::Rect plate = screen.plate().getBounds(nullptr);
        const double lit = brightness(game, plate);
        game.tap(screen.plate());
        game.run(0.7);
        EXPECT_TRUE(inside(stage, screen.menu().getBounds(nullptr))) << name;
        EXPECT_TRUE(inside(stage, plate)) << name;
        // The gear or the pause button is dimmed with the stage it stands on, by the dimming's 0.6 of black.
        EXPECT_NEAR(brightness(game, plate), 0.4 * lit, 0.05 * lit) << name;
        const auto& menu = screen.menu();
        for (const controls::CheckBox* check : {&menu.music(), &menu.sound()}) {
            EXPECT_LE(check->label().textBounds().width, check->label().width()) << name;
        }
        game.snap(name);
    };
    look("options_map", {contexts::HANDLER_SHOW_AVATAR_SELECT});
    game.tap(screen.plate());
    game.run(0.5);
    // In a race the avatar row is gone, and the pause button stands in for the gear.
    look("options_race", {contexts::HANDLER_HIDE_AVATAR_SELECT, contexts::HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON,
                          contexts::HANDLER_SHOW_PAUSE_BUTTON});
    game.tapText(zintar::localization::Locale::text(53));
    game.run(0.8);
    game.snap("options_exit_question");
    game.tapText(zintar::localization::Locale::text(1015));
    game.run(0.5);
    game.tap(screen.plate());
    game.run(0.5);

    // The rate prompt and its thanks, though nothing in the shipped game asks.
    constexpr contexts::SignalName RATE{"test_rate"};
    game.context().setSignalHandlers(RATE, {contexts::HANDLER_SHOW_POPUP});
    game.context().sendSignal(RATE);
    game.run(0.8);
    game.snap("rate_question");
    game.tapText(zintar::localization::Locale::text(1014));
    game.run(1.5);
    game.snap("rate_thanks");
}

INSTANTIATE_TEST_SUITE_P(Stages, OptionsLook, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace
