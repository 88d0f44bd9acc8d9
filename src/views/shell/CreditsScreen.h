#pragma once

#include "app/Config.h"
#include "controls/SelectionBorder.h"
#include "display/AssetRef.h"
#include "display/TextField.h"
#include "views/shell/OverlayScreen.h"

#include <vector>

namespace views {

/// The credits: lines from the configuration that scroll up over the whole stage, round and round, until a tap.
class CreditsScreen : public OverlayScreen {
public:
    static constexpr double FADE_SECONDS = 1;

    void update(double deltaTime) override;

    /// Dresses a line up with a marching border and two cheers beside it, moving it and what follows 30 points down.
    /// Answers the running y after it.
    int decorate(const std::shared_ptr<zintar::display::TextField>& field, int y);

    zintar::display::Sprite* scrollLayer() const { return _scrollLayer.get(); }
    const std::vector<std::shared_ptr<zintar::display::TextField>>& texts() const { return _texts; }

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    int addLine(const app::ConfigNode& entry, const app::ConfigNode& fonts, int y);

    zintar::display::PageAsset _uiAsset;
    std::shared_ptr<zintar::display::Sprite> _scrollLayer;
    std::vector<std::shared_ptr<zintar::display::TextField>> _texts;
    /// Lines that have been decorated, out of `_texts`.
    std::vector<std::shared_ptr<zintar::display::TextField>> _decorated;
    std::vector<std::shared_ptr<controls::SelectionBorder>> _borders;
    double _spacing = 0;
    double _scrollSpeed = 0;
    scene::TweenPtr _fadeTween;
};

} // namespace views
