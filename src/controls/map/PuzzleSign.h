#pragma once

#include "controls/map/PuzzleButton.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/TextField.h"

#include <array>
#include <functional>

namespace controls::map {

/// One numbered sign on the track, with three stars along its top and a lock while it is closed.
class PuzzleSign : public PuzzleButton {
public:
    /// Told where a lock bursts open, in the coordinates of the sign layer's parent.
    using LockBurst = std::function<void(double x, double y)>;

    PuzzleSign(const zintar::display::PageAsset& page, LockBurst lockBurst, std::string puzzleGroup, int number, int id,
               std::string dialogueImage, int dialogueComment, double center);

    /// A locked sign still reports taps.
    void updateState(bool isLocked, int stars = 0);
    /// Opens a locked sign with a burst and fading stars; does nothing to an open one.
    void unlock();
    bool isLocked() const { return _isLocked; }

private:
    void tintBoard(scene::Colour colour);
    void showStars(bool visible);

    zintar::display::PageAsset _page;
    LockBurst _lockBurst;
    std::shared_ptr<zintar::display::Image> _board;
    std::shared_ptr<zintar::display::TextField> _number;
    std::array<std::shared_ptr<zintar::display::Image>, 3> _starImages;
    std::shared_ptr<zintar::display::Image> _lock;
};

} // namespace controls::map
