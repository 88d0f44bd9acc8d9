/*
 * Plays one figure's scene as a chain of tweens on a single handle. start puts back the pictures,
 * places and layers that an earlier run changed; step then plays one move and, when it completes,
 * calls itself with the next index, until the default case hides figure and mascot. From the grab
 * on, follow keeps the mascot at the figure's hands. The times in step add up to what duration
 * reports, so the two must change together.
 */
#include "controls/map/IntroMinion.h"

namespace controls::map {

namespace {

constexpr scene::Point FIGURE_START{18, 30};
constexpr scene::Point FIRST_BOX{0, 34};
constexpr scene::Point MASCOT_START{10, 16};
constexpr double SECOND_BOX_OVERLAP = 24;
constexpr double SECOND_BOX_Y = 30;
/// Where the plimbo hangs from the Rivet's hands.
constexpr scene::Point CARRIED{3, 9};

} // namespace

// The order of adding is the drawing order: figure at index 0, first box 1, mascot 2, second box
// 3. The setChildIndex calls in start and step rely on it.
IntroMinion::IntroMinion(const zintar::display::PageAsset& page, std::string minion, const std::string& mascot,
                         double delay)
    : _page(page), _minion(std::move(minion)), _delay(delay) {
    _figure = add<zintar::display::Image>(page[_minion + "1"]);
    _firstBox = add<zintar::display::Image>(page["box"]);
    _mascot = add<zintar::display::Image>(page[mascot]);
    _secondBox = add<zintar::display::Image>(page["box"]);
    _figure->setPosition(FIGURE_START);
    _firstBox->setPosition(FIRST_BOX);
    _mascot->setPosition(MASCOT_START);
    _secondBox->setPosition(_firstBox->width() - SECOND_BOX_OVERLAP, SECOND_BOX_Y);
}

void IntroMinion::start() {
    _figure->setTexture(_page[_minion + "1"]);
    _figure->setPosition(FIGURE_START);
    _figure->setVisible(true);
    _mascot->setPosition(MASCOT_START);
    _mascot->setVisible(true);
    // The plimbo waits in front of the first box until it is grabbed.
    setChildIndex(*_firstBox, 1);
    step(0);
}

// Without the delay the six moves take 1.0, 0.6, 0.1, 0.15, 0.45 and 1.7 seconds, 4 in all. The
// delay adds a third of itself in case 0 and the whole in case 2.
void IntroMinion::step(std::size_t index) {
    const auto next = [this, index] { step(index + 1); };
    zintar::display::Image& figure = *_figure;
    switch (index) {
    case 0:
        tween(_tween, figure, 0.4).animate(scene::property::Y, 8).setDelay(_delay / 3 + 0.6).onComplete(next);
        return;
    case 1:
        // Six moves of a tenth of a second: down a point and back, three times.
        tween(_tween, figure, 0.1).animate(scene::property::Y, 9).setRepeat(6, true).onComplete(next);
        return;
    case 2:
        tween(_tween, figure, 0.1, scene::ease::outBack)
            .animate(scene::property::Y, 0)
            .setDelay(_delay)
            .onComplete(next);
        return;
    case 3:
        tween(_tween, figure, 0.15).moveTo(8, 2).onComplete(next);
        return;
    case 4:
        _figure->setTexture(_page[_minion + "2"]);
        tween(_tween, figure, 0.45, scene::ease::out).moveTo(18, 0).onUpdate([this] { follow(); }).onComplete(next);
        // Puts the mascot in the hands at once, without waiting for the tween's first update.
        follow();
        return;
    case 5:
        // Into the box: it now hides the plimbo too.
        setChildIndex(*_firstBox, 2);
        tween(_tween, figure, 1.2)
            .animate(scene::property::Y, 30)
            .setDelay(0.5)
            .onUpdate([this] { follow(); })
            .onComplete(next);
        return;
    default:
        _figure->setVisible(false);
        _mascot->setVisible(false);
    }
}

void IntroMinion::follow() {
    _mascot->setPosition(_figure->x() + CARRIED.x, _figure->y() + CARRIED.y);
}

} // namespace controls::map
