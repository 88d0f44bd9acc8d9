/*
 * Starts the real game with two race timings fixed, loads any sprite through its asset manager
 * while the driver runs, and keeps one loaded board page for later calls.
 */
#include "controls/game/RaceParts.h"

#include "app/Config.h"
#include "shell/App.h"

namespace support {

namespace {

GameOptions partsOptions(Device device) {
    return {.device = device, .config = R"({
                "sim_ui": {"animation": {"shift": {"time_per_row": 0.5}}},
                "animation": {"screen": {"game": {"railInOut": 0.5, "simIn": 0.6}}},
            })"};
}

} // namespace

RaceParts::RaceParts(Device device) : driver(partsOptions(device)) {}

void RaceParts::load(display::LoadableSprite& sprite) {
    auto& assets = app::App::instance()->assetManager();
    // Completing a load can make the sprite ask for more, so passes repeat until it needs nothing.
    // A failed assertion leaves only this method, and the caller goes on.
    do {
        sprite.initializeLoaders(assets);
        assets.beginLoad();
        ASSERT_TRUE(driver.runUntil([&] { return assets.allLoaded(); }, 10));
        sprite.loadingComplete();
    } while (sprite.needsLoading());
}

const display::PageAsset& RaceParts::boardPage() {
    if (!_pageHolder) {
        _pageHolder = std::make_shared<display::LoadableSprite>();
        _pageHolder->initializeLoaders(app::App::instance()->assetManager());
        _boardPage = _pageHolder->requestPage(app::Config::at("textures.sim").text());
        load(*_pageHolder);
    }
    return _boardPage;
}

} // namespace support
