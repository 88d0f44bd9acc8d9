/*
 * Turns a tap on a map entry into a bubbling event that carries the entry's id and group, while
 * select() and deselect() switch whether the entry takes touches.
 */
#include "controls/map/PuzzleButton.h"

namespace controls::map {

// _isHard compares the member because the parameter has been moved from by then, so _puzzleGroup
// must stay declared before it.
PuzzleButton::PuzzleButton(std::string puzzleGroup, int id, std::string dialogueImage, int dialogueComment,
                           double center)
    : _puzzleGroup(std::move(puzzleGroup)),
      _id(id),
      _dialogueImage(std::move(dialogueImage)),
      _dialogueComment(dialogueComment),
      _center(center),
      _isHard(_puzzleGroup == "hard") {
    setTouchable(true);
}

void PuzzleButton::select() {
    setTouchable(false);
}

void PuzzleButton::deselect() {
    setTouchable(true);
}

void PuzzleButton::click() {
    bubbleEvent(PUZZLE_SELECTED, PuzzleSelection{_id, _puzzleGroup});
}

} // namespace controls::map
