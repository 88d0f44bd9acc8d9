#pragma once

#include "app/Publisher.h"
#include "controls/game/HeightLineProfile.h"
#include "display/LoadableSprite.h"
#include "display/MovingContainer.h"

#include <vector>

namespace controls {

/// A dashed line across the local board for each racer, at the height that their bubbles have reached in the local
/// board's rows, with a small portrait at its left end.
class HeightLines : public display::LoadableSprite {
public:
    /// The portraits go into a container of their own, on a layer above the lines.
    HeightLines(double rowHeight, std::shared_ptr<scene::Container> profiles);

    /// The racers come in seat order, the local one first, which stays in front.
    void addProfile(int id);
    /// The row that the lines are measured from.
    void setTop(int row);
    void update(double deltaTime);
    /// The standings in rank order.
    void updatePositions(const app::Standings& standings);
    void reset(int minRows);

    int top() const { return _top; }
    /// In seat order.
    const std::vector<std::shared_ptr<display::MovingContainer>>& lines() const { return _lines; }
    const std::vector<std::shared_ptr<HeightLineProfile>>& profiles() const { return _profiles; }

protected:
    void onLoaderInitialized() override;

private:
    void reposition();

    double _rowHeight;
    int _minRows = 0;
    int _top = 0;
    std::shared_ptr<scene::Container> _profileContainer;
    display::PageAsset _page;
    std::vector<std::shared_ptr<display::MovingContainer>> _lines;
    std::vector<std::shared_ptr<HeightLineProfile>> _profiles;
};

} // namespace controls
