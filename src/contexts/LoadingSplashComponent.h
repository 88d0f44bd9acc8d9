#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

/// Shows the loading splash at start-up, moves its bar with the screens and assets that load, and hides it when
/// everything has loaded.
class LoadingSplashComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN = "loading";

    /// What the bar shows: each finished screen counts one, the screen loading now its assets' share. With no screen
    /// counted, only the assets' share.
    static double progress(int screensToLoad, int screensLeft, double assetFraction);

    void handlerShowLoadingSplash();

protected:
    void onInit() override;
    void onUpdate(double deltaTime) override;

private:
    /// The longest the loading queue has been since the splash was shown.
    int _screensToLoad = 0;
    int _screensLeft = 0;
};

} // namespace contexts
