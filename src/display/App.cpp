/*
 * Drives the application from frame events: each one ticks the timer, whose callback runs update()
 * for screens, assets and tweens in that order. The constructor registers the loaders before
 * onInitialized can ask for an asset, and makes the object the instance behind juggler().
 */
#include "display/App.h"

#include "display/assets/BitmapFontLoader.h"
#include "display/assets/SoundLoader.h"
#include "display/assets/TextureLoader.h"
#include "display/assets/TexturePageLoader.h"
#include "display/assets/XMLLoader.h"
#include "scene/Engine.h"

namespace zintar::display {

App::App() {
    _timer.start();
    registerAssetTypes();
    listen(*this, ENTER_FRAME, this, &App::onEnterFrame);
    listen(scene::Engine::current(), scene::Engine::ROOT_CREATED, this, &App::onInitialized);
    setTouchable(true);
    _instance = this;
}

App::~App() {
    // A newer App may have taken the place, and must keep it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

scene::Scheduler& App::juggler() {
    if (!_instance) {
        throw util::Error("There is no application to run tweens");
    }
    return _instance->_juggler;
}

void App::dispose() {
    // Screens go before the asset manager they were given.
    _screenManager.dispose();
    _assetManager.dispose();
    Sprite::dispose();
}

void App::update(double deltaTime) {
    _screenManager.update(deltaTime);
    _assetManager.update(deltaTime);
    _juggler.advance(deltaTime);
}

void App::halt() {
    // The arguments must match those of listen in the constructor. Tweens on the juggler stop as
    // well, since only update() advances them here.
    janitor().removeEventListener(*this, ENTER_FRAME, this, &App::onEnterFrame);
}

void App::registerAssetTypes() {
    _assetManager.registerAssetType<assets::ImageLoader>("image");
    _assetManager.registerAssetType<assets::TextureLoader>("texture");
    _assetManager.registerAssetType<assets::TexturePageLoader>("texturepage");
    _assetManager.registerAssetType<assets::BitmapFontLoader>("bmfont");
    _assetManager.registerAssetType<zintar::assets::XMLLoader>("xml");
    _assetManager.registerAssetType<zintar::assets::SoundLoader>("sound");
}

} // namespace zintar::display
