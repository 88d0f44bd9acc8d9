/*
 * Stacks bars of equal length and shows progress by shifting the fill sideways under a clip. The
 * owner requests the page first and reports its arrival second, since the bars are cut from it.
 */
#include "display/controls/ProgressBar.h"

namespace zintar::display::controls {

ProgressBar::ProgressBar(int width, std::string pagePath, Regions fill, Regions background,
                         std::optional<Regions> frame)
    : _length(width),
      _pagePath(std::move(pagePath)),
      _fillRegions(std::move(fill)),
      _backgroundRegions(std::move(background)),
      _frameRegions(std::move(frame)) {}

void ProgressBar::onRequestAssets(zintar::assets::AssetManager& assetManager) {
    const std::string uri = "texturepage:" + _pagePath;
    _page = {janitor().requestAsset(assetManager, uri), uri};
}

void ProgressBar::onAssetsLoaded() {
    // The order of adding is the order of drawing: background, fill, then frame.
    const auto background = addBar(_backgroundRegions);
    _fill = addBar(_fillRegions);
    if (_frameRegions) {
        addBar(*_frameRegions);
    }
    setForcedSize(_length, background->height());
    setClipRect(scene::Rect{0, 0, background->width(), background->height()});
    // Applies a value that was set while there was no fill to move.
    setPercent(_percent);
}

void ProgressBar::setPercent(double percent) {
    _percent = percent;
    if (_fill) {
        // At 0.25 and a length of 200 the fill sits at -150, so the clip leaves its last 50
        // visible.
        _fill->setX((1 - percent) * -_length);
    }
}

std::shared_ptr<Bar> ProgressBar::addBar(const Regions& regions) {
    return add<Bar>(_length, _page[regions.edge], _page[regions.mid]);
}

} // namespace zintar::display::controls
