#pragma once

#include "display/LoadableSprite.h"
#include "display/controls/Bar.h"

namespace zintar::display::controls {

/// A bar whose fill slides in from the left. It stays out of the load passes, so that it can show their progress: its
/// owner calls onRequestAssets, and onAssetsLoaded once the page is there.
class ProgressBar : public LoadableSprite {
public:
    /// The two regions of one bar.
    struct Regions {
        std::string edge;
        std::string mid;
    };

    ProgressBar(int width, std::string pagePath, Regions fill, Regions background,
                std::optional<Regions> frame = std::nullopt);

    void onRequestAssets(zintar::assets::AssetManager& assetManager);
    void onAssetsLoaded();

    /// From 0 to 1. Before the page has loaded, the value is kept for then.
    void setPercent(double percent);

private:
    std::shared_ptr<Bar> addBar(const Regions& regions);

    int _length;
    std::string _pagePath;
    Regions _fillRegions;
    Regions _backgroundRegions;
    std::optional<Regions> _frameRegions;
    PageAsset _page;
    std::shared_ptr<Bar> _fill;
    double _percent = 0;
};

} // namespace zintar::display::controls
