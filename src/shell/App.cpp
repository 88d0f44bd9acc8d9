/*
 * Connects the application's context to the display framework. Initialization prepares widgets,
 * sound and loading before it makes the context, each update passes the time on to the sound
 * latency fixer, the context and the base class in turn, and dispose takes everything down again.
 */
#include "shell/App.h"

#include "app/Config.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "display/assets/BitmapFontLoader.h"
#include "display/assets/SoundLoader.h"
#include "display/assets/TextureLoader.h"
#include "display/assets/TexturePageLoader.h"
#include "platform/Media.h"
#include "shell/BuiltIn.h"
#include "shell/SoundProxy.h"

namespace app {

namespace display = zintar::display;

namespace {

constexpr double MAX_FRAME_SECONDS = 1;
constexpr double MAX_SOUND_LATENCY_SECONDS = 0.01;
constexpr int SOUND_LATENCY_WINDOW = 10;
constexpr const char* FONT_NAME = "default";
constexpr double BUTTON_FONT_SIZE = 20;
constexpr double TEXT_FONT_SIZE = 30;

// Registers the built-in bitmap font from its picture and its XML, then sets the defaults for
// buttons, text fields and images.
void setUpWidgets() {
    scene::BitmapFont::registerFont(std::make_shared<scene::BitmapFont>(
        scene::Texture::fromBitmap(builtInPicture(DefaultFont)), platform::asText(builtInBytes(DefaultFontXML)),
        std::string(DefaultFontXML)));
    display::Button::setDefaultFontName(FONT_NAME);
    display::Button::setDefaultFontSize(BUTTON_FONT_SIZE);
    display::Button::setDefaultFontColour(0xFFFFFF);
    display::TextField::setDefaultFontName(FONT_NAME);
    display::TextField::setDefaultFontSize(TEXT_FONT_SIZE);
    display::Image::setDefaultSmoothing(scene::Smoothing::Bilinear);
}

// The folds assign both options to each listed loader class, so another loader joins by being
// added to the template arguments.
template <class... Loaders>
void setTextureOptions(const ConfigNode& graphics) {
    ((Loaders::generateMipmaps = graphics["generate_mipmaps"].boolean()), ...);
    ((Loaders::handleLostContext = graphics["handle_lost_context"].boolean()), ...);
}

} // namespace

void App::onInitialized() {
    setMaxDelta(MAX_FRAME_SECONDS);
    setUpWidgets();
    setUpSound();
    setUpLoading();
    // Made last, so that its maker finds fonts, sound and loading set up. A context that exists
    // already is kept.
    if (!_context) {
        _context = _makeContext(*this);
    }
}

void App::setUpSound() {
    const auto highSound = platform::media().sounds.decode(builtInBytes(HighSound), std::string(HighSound));
    _soundLatencyFixer.emplace(MAX_SOUND_LATENCY_SECONDS, SOUND_LATENCY_WINDOW, *highSound);
    // Initialized before the loader is told to use this class for its sounds.
    SoundProxy::init();
    zintar::assets::SoundLoader::setSoundClass<SoundProxy>();
}

void App::setUpLoading() {
    using namespace display::assets;
    assetManager().setConcurrentLoads(Config::at("network.concurrent_loads").integer());
    setTextureOptions<BitmapFontLoader, TextureLoader, TexturePageLoader>(Config::at("graphics"));
}

void App::update(double deltaTime) {
    soundLatencyFixer().update(deltaTime);
    if (_context) {
        _context->update(deltaTime);
    }
    display::App::update(deltaTime);
}

void App::dispose() {
    // The context is disposed of while the base class is still up, but the object itself is
    // released only after the base has been disposed of too.
    if (_context) {
        _context->dispose();
    }
    display::App::dispose();
    _context.reset();
    _soundLatencyFixer.reset();
    SoundProxy::shutdown();
}

} // namespace app
