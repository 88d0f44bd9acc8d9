#pragma once

#include "controls/game/NumberField.h"
#include "controls/game/Rail.h"

#include <array>

namespace controls {

/// The large board's left rail, which carries flags with the height in rows every five rows. Narrow stages keep the
/// numbers but show no flags.
class HeightRail : public Rail {
public:
    static constexpr int FLAG_COUNT = 6;
    static constexpr int ROWS_PER_FLAG = 5;
    /// The flags stick out this far to the left of the rail: their numbers stand left of the caution lights, which
    /// would otherwise hide them or be hidden by them as a flag rolls past.
    static constexpr double FLAG_X = -41;
    /// Stages at most this wide show no flags.
    static constexpr double FLAG_STAGE_WIDTH = 420;

    HeightRail(const scene::TextureAtlas& boardPage, double speed, double stageWidth);

    void setRowHeight(double rowHeight);
    void update(double deltaTime) override;
    void reset(double position = 0) override;

    /// Whole gaps between flags rolled past.
    int wrapCount() const { return _wrapCount; }
    const NumberField& flag(int index) const { return *_flags[index]; }
    bool showsFlags() const { return _flagContainer->parent() != nullptr; }
    /// Lets the flags stand on a layer of their own, above whatever lies over the rail's side; the layer is to follow
    /// the rail. Flags that are not shown stay so.
    void moveFlagsTo(scene::Container& layer);

private:
    void renumber();

    double _rowHeight = 0;
    double _markerGap = 0;
    int _wrapCount = 0;
    std::shared_ptr<display::Sprite> _flagContainer;
    std::array<std::shared_ptr<NumberField>, FLAG_COUNT> _flags{};
};

} // namespace controls
