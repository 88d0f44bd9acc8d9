/*
 * Brings the program up in phases driven by the stage's events, and takes it down again.
 * Configuration is set up first; once the screen is turned the right way, or the wait is given up,
 * the splash appears and the configuration is completed. The next frame then builds and starts the
 * engine, which later events resize, stop or restart. An uncaught error puts the phase at Idle,
 * after which frames do nothing here.
 */
#include "main/BubbleMain.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/PuzzleSPContext.h"
#include "foundation/localization/Locale.h"
#include "foundation/logging/Crasher.h"
#include "foundation/logging/Logging.h"
#include "platform/Audio.h"
#include "platform/Host.h"
#include "platform/Media.h"
#include "shell/App.h"

namespace app {

using zintar::logging::Logging;

namespace {

/// A screen that has not turned after this many frames never will.
constexpr int MAX_ORIENTATION_WAIT = 180;

scene::NodePtr makeRoot() {
    return std::make_shared<App>([](App& app) { return std::make_unique<contexts::PuzzleSPContext>(app); });
}

scene::Rect viewportOf(const StageSizeCalculator& size) {
    return {0, 0, static_cast<double>(size.viewportWidth()), static_cast<double>(size.viewportHeight())};
}

} // namespace

BubbleMain::BubbleMain()
    : _stage(platform::media().window),
      _errorHandler(_stage.fullScreenSize().width, _stage.fullScreenSize().height,
                    [this](const std::string& text) { onUncaughtError(text); }),
      _size(_stage) {
    Logging::initialize();
    Logging::addTag("rtm", true);
    _stage.guard([this] { start(); });
}

BubbleMain::~BubbleMain() {
    dispose();
}

void BubbleMain::start() {
    Config::initialize(_size.portraitMode());
    _orientationKeeper.emplace(_stage, _size.portraitMode());
    _stage.addListener(*this);
    _phase = Phase::AwaitingOrientation;
    // Only an installed application can ask its screen to turn.
    if (isOrientationCorrect() || !Config::isNativeApp()) {
        onOrientationSet();
    }
}

bool BubbleMain::isOrientationCorrect() const {
    return _stage.fullScreenSize() == oriented(_stage.fullScreenSize(), _size.portraitMode());
}

void BubbleMain::onFrame() {
    // Tested before the orientation, so the splash and the engine are never set up in the same
    // call.
    if (_phase == Phase::AwaitingFirstFrame) {
        initialize();
    } else if (_phase == Phase::AwaitingOrientation &&
               (isOrientationCorrect() || ++_framesWaited >= MAX_ORIENTATION_WAIT)) {
        // The sizes were taken before the screen turned, and the splash and the configuration both
        // use them next.
        _size.recalculate();
        onOrientationSet();
    }
}

void BubbleMain::onOrientationSet() {
    _splash.emplace(_size.portraitMode(), _size.stageWidth(), _size.stageHeight());
    _janitor.subscribe(Publisher::LOADING_SPLASH_SCREEN_SHOWN, [this] { _splash.reset(); });
    _janitor.subscribe(Publisher::GBL_SHUTDOWN_CLICKED, [this] { _stage.requestQuit(); });
    onPostLoadConfig();
    // Leaves the building of the engine to the next onFrame.
    _phase = Phase::AwaitingFirstFrame;
}

void BubbleMain::onConfigListLoaded(std::string_view list) {
    _configList.emplace(Config::instance(), list, [this] { onPostLoadConfig(); });
}

void BubbleMain::onPostLoadConfig() {
    Config::setStageSize(_size.stageWidth(), _size.stageHeight());
    if (Config::instance().exists("dev")) {
        Config::instance().setNull("dev");
    }
    Config::onLoaded();
}

void BubbleMain::initialize() {
    // Set before the engine is built, so that a failure here is not tried again on every frame.
    _phase = Phase::Running;
    scene::Engine::setHandleLostContext(Config::at("graphics.handle_lost_context").boolean());
    _engine.emplace(makeRoot, viewportOf(_size));
    _engine->start();
    // Gives the new engine its stage size, which the constructor's viewport does not include.
    onResizeStage();
}

void BubbleMain::onResizeStage() {
    // A resize before the engine exists needs no action, since initialize applies the current
    // sizes itself.
    if (_engine) {
        _engine->setViewport(viewportOf(_size));
        _engine->stage().setStageSize(_size.stageWidth(), _size.stageHeight());
    }
}

void BubbleMain::onActivate() {
    if (_engine && Config::isNativeApp()) {
        Config::setApplicationActive(true);
        // The engine is started before the message goes out, so subscribers are told only
        // afterwards.
        _engine->start();
        Publisher::send(Publisher::APP_ACTIVATED);
    }
}

void BubbleMain::onDeactivate() {
    if (!_engine || !Config::isNativeApp()) {
        return;
    }
    Config::setApplicationActive(false);
    _engine->stop(true);
    Publisher::send(Publisher::APP_DEACTIVATED);
    if (Config::at("audio.stop_sound_on_deactivate").boolean(false)) {
        platform::media().audio.stopAll();
    }
}

void BubbleMain::onUncaughtError(const std::string& text) {
    // Goes first, so that later frames cannot carry on with a start that has failed.
    _phase = Phase::Idle;
    // The error may come before the root has been made, and then there is no App to halt.
    if (App* app = App::instance()) {
        app->halt();
    }
    // Comes before the crash reporter, so the text reaches the console even if the reporter
    // throws.
    platform::host().console().trace(text);
    try {
        com::mordaneco::crasher::Crasher().crash(text);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // There is no crash reporter, or it has failed too. The box and the console have the text.
    }
}

void BubbleMain::onQuit() {
    platform::host().console().trace("Shutting down...");
    dispose();
}

// Quitting and then destruction both run this, so each step must bear being repeated.
void BubbleMain::dispose() {
    _phase = Phase::Idle;
    _janitor.cleanup();
    _stage.removeListener(*this);
    _splash.reset();
    // The engine goes before the messages, configuration and logging, which the objects it holds
    // may still use as they are destroyed.
    _engine.reset();
    Publisher::dispose();
    Config::dispose();
    zintar::localization::Locale::dispose();
    Logging::dispose();
}

} // namespace app
