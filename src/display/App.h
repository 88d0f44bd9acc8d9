#pragma once

#include "display/ScreenManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/util/DeltaTimer.h"
#include "scene/Scheduler.h"

namespace zintar::display {

/// The root of the display tree and the owner of the frame loop: each frame it updates the screens, drops the assets
/// that nobody holds and advances the tweens. It is made by the current scene::Engine, as its root.
class App : public Sprite {
public:
    App();
    ~App() override;

    /// None while there is no root.
    static App* instance() { return _instance; }
    /// The application's tween scheduler, which runs on while a race is paused. Throws while there is no root.
    static scene::Scheduler& juggler();

    void dispose() override;

    /// An override calls the base last.
    virtual void update(double deltaTime);
    /// Ends the updates for good. The picture stays.
    void halt();

    util::DeltaTimer& timer() { return _timer; }
    zintar::assets::AssetManager& assetManager() { return _assetManager; }
    ScreenManager& screenManager() { return _screenManager; }

    /// The longest frame in seconds, or DeltaTimer::NONE.
    double maxDelta() const { return _timer.maxDelta; }
    void setMaxDelta(double seconds) { _timer.maxDelta = seconds; }

protected:
    /// Runs when the root has been attached, before its first frame.
    virtual void onInitialized() {}

private:
    void registerAssetTypes();
    void onEnterFrame() { _timer.tick(); }

    static inline App* _instance = nullptr;

    util::DeltaTimer _timer{[this](double deltaTime) { update(deltaTime); }};
    scene::Scheduler _juggler;
    zintar::assets::AssetManager _assetManager;
    ScreenManager _screenManager{*this, _assetManager};
};

} // namespace zintar::display
