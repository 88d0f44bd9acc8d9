#pragma once

#include "controls/map/PuzzleButton.h"
#include "display/AssetRef.h"
#include "display/Image.h"

namespace controls::map {

/// The bonus race: an airship that bobs for ever between two beckoning arrows.
class Airship : public PuzzleButton {
public:
    /// The map builds it as group "bonus", id 0, dialogue image "0", comment 0, centre 0.
    Airship(const zintar::display::PageAsset& page, std::string puzzleGroup, int id, std::string dialogueImage,
            int dialogueComment, double center);

    /// The airship itself, without its arrows.
    const zintar::display::Image& picture() const { return *_airship; }

    /// Only the ship takes a tap: the room below it in its picture, which lifts it over the stop, passes the tap on to
    /// whatever lies beneath.
    scene::Node* hitTest(scene::Point point) override;

private:
    void startMotions();

    std::shared_ptr<zintar::display::Sprite> _container;
    std::shared_ptr<zintar::display::Image> _airship;
    std::shared_ptr<zintar::display::Image> _leftArrow;
    std::shared_ptr<zintar::display::Image> _rightArrow;
};

} // namespace controls::map
