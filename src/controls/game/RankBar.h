#pragma once

#include "app/Publisher.h"
#include "controls/game/RankBarProfile.h"
#include "display/LoadableSprite.h"

#include <array>
#include <vector>

namespace controls {

/// The ladder beside the local board in landscape: the local racer's portrait keeps the middle of the stage, and each
/// rival's sits above it when ahead and below when behind, further the more the heights differ, wearing the badge of
/// their place.
class RankBar : public display::LoadableSprite {
public:
    /// Rows of height difference that span half the ladder.
    static constexpr int HALF_ROW_COUNT = 30;
    static constexpr double SPACING_REGULAR = 25;
    static constexpr double SPACING_PLAYER = 45;
    static constexpr int DIRECTION_UP = 0;
    static constexpr int DIRECTION_DOWN = 1;

    /// The row height is the board's; the portraits' speed divides by it in whole points.
    RankBar(int localId, double rowHeight);

    /// The racers come in seat order, the local one first.
    void addProfile(int id);
    void update(double deltaTime);
    /// The standings in rank order.
    void updatePositions(const app::Standings& standings);
    /// Moves one portrait's target off another's by the spacing, unless they are that far apart already.
    void fixDistance(std::size_t toMove, std::size_t toStay, int direction);
    void reset();

    const std::vector<std::shared_ptr<RankBarProfile>>& profiles() const { return _profiles; }
    /// The portrait of a racer, or null.
    RankBarProfile* profileOf(int id) const;

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;

private:
    void keepApart();

    int _localId;
    int _rowHeight;
    /// The boards' own shift speed, from their fractional row height.
    int _shiftSpeed;
    display::PageAsset _page;
    std::array<scene::TexturePtr, 5> _ranks{};
    std::vector<std::shared_ptr<RankBarProfile>> _profiles;
    /// Indices into the portraits, in the order of the last standings.
    std::vector<std::size_t> _order;
};

} // namespace controls
