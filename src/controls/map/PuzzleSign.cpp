/*
 * Draws a numbered sign whose lock, number, stars and tint follow one locked flag and a star
 * count. The constructor builds the parts and ends in the locked state. From there updateState()
 * sets either state at once, while unlock() fades the stars in over time. unlock() picks no star
 * textures, so the stars that fade in are the ones set last, which are the unlit ones on a sign
 * that has not been open before.
 */
#include "controls/map/PuzzleSign.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr scene::Colour LOCKED_TINT = 0xBBBBBB;
/// Where the lock bursts, above the bottom of the sign's post.
constexpr double BURST_RISE = 35;
constexpr double STAR_FADE_TIME = 0.35;
// The third star waits 2 * 0.2 = 0.4 s and is fully visible at 0.75 s.
constexpr double STAR_FADE_STAGGER = 0.2;

// Laid out on the 100 x 100 sign: its plate spans y 8 to 82, its face's middle is at (50, 47).
constexpr scene::Point FACE_MIDDLE{50, 47};
constexpr double NUMBER_WIDTH = 72;
constexpr double NUMBER_HEIGHT = 40;
constexpr double NUMBER_SIZE = 34;
/// The stars' middles, arched along the plate's top edge.
constexpr std::array<scene::Point, 3> STAR_PLACES{{{28, 15}, {50, 10}, {72, 15}}};

} // namespace

PuzzleSign::PuzzleSign(const zintar::display::PageAsset& page, LockBurst lockBurst, std::string puzzleGroup, int number,
                       int id, std::string dialogueImage, int dialogueComment, double center)
    : PuzzleButton(std::move(puzzleGroup), id, std::move(dialogueImage), dialogueComment, center),
      _page(page),
      _lockBurst(std::move(lockBurst)),
      _board(add<zintar::display::Image>(page["sign"])) {
    _board->setTouchable(true);
    _number = add<zintar::display::TextField>(NUMBER_WIDTH, NUMBER_HEIGHT, std::to_string(number), NUMBER_SIZE);
    _number->setAutoScale(true);
    // Centres the text box on the face: x = 50 - 36 = 14 and y = 47 - 20 = 27.
    _number->setPosition(FACE_MIDDLE.x - NUMBER_WIDTH / 2, FACE_MIDDLE.y - NUMBER_HEIGHT / 2);
    for (std::size_t i = 0; i < _starImages.size(); ++i) {
        _starImages[i] = add<zintar::display::Image>(page["star_small_off"]);
        _starImages[i]->centrePivot();
        _starImages[i]->setPosition(STAR_PLACES[i]);
    }
    _lock = add<zintar::display::Image>(page["lock"]);
    _lock->centrePivot();
    _lock->setPosition(FACE_MIDDLE);
    // Makes the sign's x stand for its middle, while the parts keep their places on the board.
    setPivotX(std::round(_board->width() / 2));
    updateState(true);
}

// The star count is stored for a locked sign too, but not shown. Only the open branch touches the
// touch state: it turns touches on, which also ends an earlier select().
void PuzzleSign::updateState(bool isLocked, int stars) {
    _isLocked = isLocked;
    _stars = stars;
    if (isLocked) {
        showStars(false);
        _number->setVisible(false);
        _lock->setVisible(true);
        tintBoard(LOCKED_TINT);
        return;
    }
    const char* earned = _isHard ? "star_small_on_red" : "star_small_on";
    for (std::size_t i = 0; i < _starImages.size(); ++i) {
        // Star i is lit when stars > i, so a count of 2 lights the first two and leaves the third
        // unlit.
        _starImages[i]->setTexture(_page[stars > static_cast<int>(i) ? earned : "star_small_off"]);
    }
    showStars(true);
    _number->setVisible(true);
    _lock->setVisible(false);
    tintBoard(scene::WHITE);
    setTouchable(true);
}

void PuzzleSign::unlock() {
    if (!_isLocked) {
        return;
    }
    _number->setVisible(true);
    _lock->setVisible(false);
    if (_lockBurst) {
        // The point is for the map's particle layer, which is a sibling of the sign layer.
        const scene::Container* layer = parent();
        // Falls back to the layer itself when it has no parent, and to the sign's own space when
        // the sign is not on a layer.
        const scene::Container* space = layer && layer->parent() ? layer->parent() : layer;
        const scene::Rect bounds = space ? getBounds(space) : getBounds(this);
        _lockBurst(bounds.x + bounds.width / 2, bounds.bottom() - BURST_RISE);
    }
    for (std::size_t i = 0; i < _starImages.size(); ++i) {
        _starImages[i]->setVisible(true);
        // Cleared here because the tween may wait for its delay, and the star would show at full
        // strength until then.
        _starImages[i]->setAlpha(0);
        tween(*_starImages[i], STAR_FADE_TIME, scene::ease::out)
            .fadeTo(1)
            .setDelay(STAR_FADE_STAGGER * static_cast<double>(i));
    }
    _isLocked = false;
    setTouchable(true);
    tintBoard(scene::WHITE);
}

void PuzzleSign::tintBoard(scene::Colour colour) {
    _board->setColour(colour);
}

void PuzzleSign::showStars(bool visible) {
    for (const auto& star : _starImages) {
        star->setVisible(visible);
        // unlock() sets the stars to 0 before it fades them in, so full alpha has to be restored
        // here.
        star->setAlpha(1);
    }
}

} // namespace controls::map
