#pragma once

#include "controls/map/MapRecords.h"
#include "controls/map/MascotTiny.h"
#include "display/AssetRef.h"
#include "display/Image.h"

#include <optional>

namespace controls::map {

/// An endless crowd of tiny plimbos beside the track: three alike tiles that repeat as the map scrolls.
class MascotTinyField : public zintar::display::Sprite {
public:
    static constexpr int TILES = 3;
    static constexpr int PER_TILE = 22;

    /// Needs at least one mascot and one filler.
    MascotTinyField(const zintar::display::PageAsset& page, const std::vector<MascotRecord>& mascots,
                    const std::vector<FillerRecord>& fillers);

    /// With the map's x, whenever the map moves.
    void xPos(double position);
    /// The tiny plimbos that stand on this area of the stage fade out of its way, and come back once it is gone.
    void keepClear(std::optional<scene::Rect> area) { _clear = area; }
    void update(double deltaTime);

    double tileWidth() const { return _tileWidth; }
    const std::vector<std::shared_ptr<MascotTiny>>& mascots() const { return _mascots; }

private:
    std::vector<std::shared_ptr<MascotTiny>> _mascots;
    /// Each mascot's, in the same order.
    std::vector<std::shared_ptr<zintar::display::Image>> _shadows;
    double _tileWidth = 0;
    std::optional<scene::Rect> _clear;
};

} // namespace controls::map
