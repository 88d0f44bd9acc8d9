#pragma once

#include "display/AssetRef.h"
#include "views/shell/OverlayScreen.h"

namespace views {

/// A turning gear over the dimmed stage, shown while a batch of assets loads after start-up.
class LoadingSpinnerScreen : public OverlayScreen {
protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    zintar::display::PageAsset _uiAsset;
    std::shared_ptr<zintar::display::Sprite> _container;
    scene::TweenPtr _rotationTween;
    scene::TweenPtr _containerTween;
};

} // namespace views
