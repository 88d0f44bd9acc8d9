#pragma once

#include "display/UncaughtErrorEventHandler.h"
#include "foundation/janitor/Janitor.h"
#include "main/ConfigListLoader.h"
#include "scene/Engine.h"
#include "shell/ForceAspectRatioHacks.h"
#include "shell/MobileSplashScreen.h"
#include "shell/StageSizeCalculator.h"

#include <optional>

namespace app {

/// The root object: it starts the game in the host's window, and sees to activation, the first uncaught error and the
/// shutdown. From then on the window's frames drive everything.
class BubbleMain : private platform::WindowListener {
public:
    BubbleMain();
    ~BubbleMain() override;

    /// Loads the configuration files that the text lists, then applies the stage size and the device's overrides again.
    void onConfigListLoaded(std::string_view list);

    /// Ends the game and saves the profile. Not from inside a frame: there, publish GBL_SHUTDOWN_CLICKED.
    void dispose();

    bool crashed() const { return _errorHandler.caught(); }

private:
    enum class Phase { Idle, AwaitingOrientation, AwaitingFirstFrame, Running };

    void start();
    bool isOrientationCorrect() const;
    void onOrientationSet();
    void onPostLoadConfig();
    void initialize();
    void onResizeStage();
    void onUncaughtError(const std::string& text);

    void onFrame() override;
    void onResize() override { onResizeStage(); }
    void onActivate() override;
    void onDeactivate() override;
    void onQuit() override;

    platform::Window& _stage;
    zintar::display::UncaughtErrorEventHandler _errorHandler;
    StageSizeCalculator _size;
    std::optional<ForceAspectRatioHacks> _orientationKeeper;
    std::optional<MobileSplashScreen> _splash;
    std::optional<ConfigListLoader> _configList;
    std::optional<scene::Engine> _engine;
    Phase _phase = Phase::Idle;
    int _framesWaited = 0;
    zintar::janitor::Janitor _janitor;
};

} // namespace app
