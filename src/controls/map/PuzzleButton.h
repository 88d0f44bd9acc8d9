#pragma once

#include "display/InteractiveSprite.h"

#include <string>

namespace controls::map {

/// What a tapped puzzle entry reports.
struct PuzzleSelection {
    int id = 0;
    std::string puzzleGroup;
};

/// The selectable base of every puzzle entry on the map. It takes no decision about locks: a tap is only reported.
class PuzzleButton : public zintar::display::InteractiveSprite {
public:
    /// Bubbles.
    static constexpr scene::EventType<PuzzleSelection> PUZZLE_SELECTED{"puzzlebutton.selected"};

    /// `center` is the map x that stands for the puzzle.
    PuzzleButton(std::string puzzleGroup, int id, std::string dialogueImage, int dialogueComment, double center);

    int starCount() const { return _stars; }
    const std::string& getPuzzleGroup() const { return _puzzleGroup; }
    int getId() const { return _id; }
    const std::string& dialogueImage() const { return _dialogueImage; }
    /// A text id; 0 for none.
    int dialogueComment() const { return _dialogueComment; }
    double getCenter() const { return _center; }

    /// The chosen puzzle takes no touches until it is deselected.
    void select();
    void deselect();

protected:
    void click() override;

    std::string _puzzleGroup;
    int _id;
    std::string _dialogueImage;
    int _dialogueComment;
    double _center;
    bool _isHard;
    bool _isLocked = true;
    int _stars = 0;
};

} // namespace controls::map
