#pragma once

#include "controls/map/MapRecords.h"
#include "controls/map/ModeOption.h"
#include "display/AssetRef.h"
#include "display/Button.h"

namespace controls::map {

/// The picker at the foot of the map: the current puzzle group between two arrows that offer the others, in a ring.
class ModeList : public zintar::display::Sprite {
public:
    /// Does not bubble; the datum is the group chosen.
    static constexpr scene::EventType<std::string> MODE_CHANGED{"mode_list.changed"};

    /// Reads `puzzle_mode.modes`, which holds at least one entry.
    explicit ModeList(const zintar::display::PageAsset& page);

    /// Shows that group's option; for an unknown group, shows none and keeps the current index.
    void setMode(const std::string& mode);
    std::size_t currentModeIndex() const { return _currentModeIndex; }
    /// The option shown, or none.
    const ModeOption* shownOption() const;

    zintar::display::Button& leftArrow() const { return *_left; }
    zintar::display::Button& rightArrow() const { return *_right; }

private:
    void onLeft();
    void onRight();

    std::size_t _currentModeIndex = 0;
    std::vector<std::shared_ptr<ModeOption>> _options;
    std::shared_ptr<zintar::display::Sprite> _inner;
    std::shared_ptr<zintar::display::Button> _left;
    std::shared_ptr<zintar::display::Button> _right;
};

} // namespace controls::map
