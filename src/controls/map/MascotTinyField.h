#pragma once

#include "controls/map/MapRecords.h"
#include "controls/map/MascotTiny.h"
#include "display/AssetRef.h"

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
    void update(double deltaTime);

    double tileWidth() const { return _tileWidth; }
    const std::vector<std::shared_ptr<MascotTiny>>& mascots() const { return _mascots; }

private:
    std::vector<std::shared_ptr<MascotTiny>> _mascots;
    double _tileWidth = 0;
};

} // namespace controls::map
