#include "controls/game_complete/PlayerCart.h"

#include "app/Config.h"
#include "scene/Tween.h"

#include <algorithm>
#include <cmath>

namespace controls::game_complete {

namespace display = zintar::display;

namespace {

/// The cockpit hangs this far above the wires' lower end, so that they reach into its rings.
constexpr double COCKPIT_RISE = 20;
/// The width that the two halves of a cockpit picture were drawn for; a narrower cart loses its middle.
constexpr double FULL_WIDTH = 106;
/// Where the wires' rings are, from either end of the cart.
constexpr double WIRE_INSET = 9;
/// A ranked plate rises until it stands on the tub's rim, its disc clear of the name below.
constexpr double PLATE_RISE = -16;
/// Before that it waits down in the tub, behind the front.
constexpr double PLATE_REST = 24;
constexpr double PLATE_RISE_TIME = 1;
/// On a cart this narrow the figure is shrunk to stay within its cart's share of the row.
constexpr double NARROW_CART = 60;
constexpr double NARROW_FIGURE_SCALE = 0.8;
constexpr double PLATE_INSET = 4;
/// A narrow cart has no room beside its rider's face, so its plate is pinned in front of the tub's left corner, on
/// the rim and the bunting below the face, in a size that leaves the name's face free: this far out to the left,
/// within the cart's half of the gap to its neighbour, and down from the cockpit's top.
constexpr double PINNED_PLATE_X = -5;
constexpr double PINNED_PLATE_Y = 6;
constexpr double PINNED_PLATE_SCALE = 0.7;
constexpr double PLATE_POP_TIME = 0.4;
/// Down to here the figure is hidden by the front of the tub.
constexpr double FIGURE_SINK = 44;
/// The firework bursts this far below the cockpit's top.
constexpr double FIREWORK_DROP = 50;
/// The ray's centre, from the cockpit's middle and top.
constexpr double RAY_SHIFT_X = 5;
constexpr double RAY_DROP = 36;

// The blue face of the tub, inside its brass rim and below its bunting, where the name is written.
constexpr double FACE_INSET = 9;
constexpr double FACE_TOP = 29;
constexpr double FACE_HEIGHT = 34;
/// What a name keeps clear of the rim.
constexpr double NAME_MARGIN = 1.5;
/// The tub narrows toward its foot, and the second line with it.
constexpr double LINE_TWO_INSET = 3;

bool isAngry(std::string_view emotion) {
    return emotion == "angry1" || emotion == "angry2" || emotion == "angry3";
}

} // namespace

PlayerCart::PlayerCart(const display::PageAsset& boardPage, const scene::TextureAtlas& characterAtlas, int id,
                       double width)
    : _id(id), _width(width), _page(boardPage) {
    const scene::TexturePtr gear = boardPage["complete_mini_gear"];
    _gearLeft = add<Gear>(gear, GEAR_DIAMETER, 0);
    _gearRight = add<Gear>(gear, GEAR_DIAMETER, 0);
    // Two pulleys side by side need their own width each.
    if (width < 2 * GEAR_DIAMETER) {
        const double fit = width / (2 * GEAR_DIAMETER);
        _gearLeft->setScale(fit);
        _gearRight->setScale(fit);
    }
    _gearLeft->setX(std::max(WIRE_INSET, GEAR_DIAMETER / 2 * _gearLeft->scaleX()));
    _gearRight->setX(width - _gearLeft->x());

    _container = add<display::Sprite>();
    const scene::TexturePtr wire = boardPage["complete_wire"];
    _cockpitY = wire->height() - COCKPIT_RISE;

    addHalves(boardPage, "back");
    for (const double x : {_gearLeft->x(), _gearRight->x()}) {
        auto line = addTo<display::Image>(*_container, wire);
        line->setX(x - wire->width() / 2);
    }

    _character = addTo<Character>(*_container, false, IDLE_MAX);
    _character->setTexture(characterAtlas);
    placeCharacter();

    _rankPlate = make<display::Sprite>();
    // A pinned plate is the medal alone, without its post, which would stand over the bunting.
    if (!pinsPlate()) {
        _rankPlate->add<display::Image>(boardPage["rank_back"]);
    }
    _rankText = _rankPlate->add<display::Image>(boardPage["blank"]);

    if (!pinsPlate()) {
        janitor().addChild(*_container, _rankPlate);
    }
    _cockpitFront = addHalves(boardPage, "front");
    if (pinsPlate()) {
        janitor().addChild(*_container, _rankPlate);
    }
    placeRankPlate();
    // Measured before a ray or a name can make the container look taller.
    _containerHeight = _container->height();
    setForcedSize(width, _containerHeight);
}

std::shared_ptr<display::Sprite> PlayerCart::addHalves(const display::PageAsset& boardPage, std::string_view layer) {
    auto halves = addTo<display::Sprite>(*_container);
    halves->setY(_cockpitY);
    const std::string prefix = "cart_" + std::string(layer);
    const scene::TexturePtr leftTexture = boardPage[prefix + "_left"];
    const scene::TexturePtr rightTexture = boardPage[prefix + "_right"];
    halves->add<display::Image>(leftTexture);
    auto right = halves->add<display::Image>(rightTexture);
    // The right half starts where it would on the widest cart and is cut on its left so that it ends at the cart's
    // end: what a narrow cart loses is the plain middle.
    const double rightWidth = rightTexture->width();
    const double start = FULL_WIDTH - rightWidth;
    const double cut = std::clamp(start - (_width - rightWidth), 0.0, rightWidth);
    right->shape().setTexRect({cut / rightWidth, 0, 1 - cut / rightWidth, 1});
    right->resize(rightWidth - cut, rightTexture->height());
    right->setX(_width - (rightWidth - cut));
    return halves;
}

bool PlayerCart::pinsPlate() const {
    return _width <= NARROW_CART;
}

void PlayerCart::placeCharacter() {
    const bool narrow = pinsPlate();
    if (narrow) {
        _character->setScale(NARROW_FIGURE_SCALE);
    }
    const scene::Rect figure = _character->bounds();
    // The figure stands right of the plate, or, on a narrow cart, in the middle, where it keeps clear of the
    // neighbours' wires and riders.
    const double centre = narrow ? _width * 0.5 : _width * 0.6;
    _character->setX(std::round(_character->x() + centre - (figure.x + figure.width / 2)));
    _character->setY(std::round(_character->y() + _cockpitY + FIGURE_SINK - figure.bottom()));
}

void PlayerCart::placeRankPlate() {
    if (pinsPlate()) {
        // It pops up once the cart stops.
        _rankPlate->setScale(0);
        _rankPlate->setVisible(false);
        _rankPlate->setPosition(PINNED_PLATE_X, _cockpitY + PINNED_PLATE_Y);
        return;
    }
    _rankPlate->setX(PLATE_INSET);
    _rankPlate->setY(_cockpitY + PLATE_REST);
}

void PlayerCart::showRankPlate() {
    if (!pinsPlate()) {
        tween(_plateRise, *_rankPlate, PLATE_RISE_TIME, scene::ease::out)
            .animate(scene::property::Y, _cockpitY + PLATE_RISE);
        return;
    }
    // Grows from the middle of its medal.
    const double middle = _rankText->width() * PINNED_PLATE_SCALE / 2;
    _rankPlate->setVisible(true);
    _rankPlate->setPosition(PINNED_PLATE_X + middle, _cockpitY + PINNED_PLATE_Y + middle);
    tween(_plateRise, *_rankPlate, PLATE_POP_TIME, scene::ease::outBack)
        .scaleTo(PINNED_PLATE_SCALE)
        .animate(scene::property::X, PINNED_PLATE_X)
        .animate(scene::property::Y, _cockpitY + PINNED_PLATE_Y);
}

scene::Rect PlayerCart::namePlate() const {
    return {FACE_INSET, _cockpitY + FACE_TOP, _width - 2 * FACE_INSET, FACE_HEIGHT};
}

void PlayerCart::move(double startY, double endY, double secondsPerPoint, double delay, RideEnd onEnd) {
    const double containerHeight = _containerHeight;
    const double from = startY - containerHeight;
    const double to = endY - containerHeight;
    _container->setY(from);
    _time = secondsPerPoint * std::abs(to - from);
    tween(_ride, *_container, _time)
        .animate(scene::property::Y, to)
        .setRounding(true)
        .setDelay(delay)
        .onComplete([this, onEnd = std::move(onEnd)] { endRide(onEnd); });
}

void PlayerCart::endRide(const RideEnd& onEnd) {
    if (!onEnd) {
        emote();
        return;
    }
    if (_rank >= 0) {
        showRankPlate();
    }
    if (_ray) {
        _ray->trigger(0);
    }
    onEnd(x() + _width / 2, _container->y() + _cockpitY + FIREWORK_DROP, _rank);
    if (!disposed()) {
        emote();
    }
}

void PlayerCart::addRay(const display::PageAsset& boardPage) {
    if (_ray) {
        return;
    }
    _ray = make<RayBurstComplex>();
    _ray->addRayBursts(boardPage, RACER_RAY_LAYERS);
    _ray->setVisible(false);
    // At the cockpit, so that the light rides with it, and behind everything else.
    _ray->setPosition(_width / 2 + RAY_SHIFT_X, _cockpitY + RAY_DROP);
    janitor().addChildAt(*_container, _ray, 0);
}

void PlayerCart::emote() {
    _character->setMood(isAngry(_emotion) ? Character::SAD : Character::NEUTRAL);
    _character->emote(_emotion, true, _rank >= 0 ? RANKED_HOLD : 0);
}

void PlayerCart::setRank(int rank) {
    _rank = rank;
    // Only five plates are drawn; a later placing keeps the blank.
    if (const scene::TexturePtr plate = _page.get()->getTexture("rank_" + std::to_string(rank + 1))) {
        _rankText->setTexture(plate);
        _rankText->fitToTexture();
        if (pinsPlate()) {
            // The medal fills the square top of its picture; below it the post would have stood.
            const double side = plate->width();
            _rankText->shape().setTexRect({0, 0, 1, side / plate->height()});
            _rankText->resize(side, side);
        }
    }
}

namespace {

/// The name's shortest word, the first of those as short; the name itself when it is one word.
std::string shortestWord(const std::string& name) {
    std::string shortest;
    std::size_t start = 0;
    while (start < name.size()) {
        const std::size_t end = std::min(name.find(' ', start), name.size());
        if (end > start && (shortest.empty() || end - start < shortest.size())) {
            shortest = name.substr(start, end - start);
        }
        start = end + 1;
    }
    return shortest.empty() ? name : shortest;
}

} // namespace

void PlayerCart::setName(const std::string& displayName) {
    layOutName(displayName);
    // "Professor Fizz" on a phone's narrow cart would come out too small to read; "Fizz" says who it is, and the
    // results' table has the whole name.
    if (nameSize() < MIN_NAME_SIZE) {
        const std::string shortName = shortestWord(displayName);
        if (shortName != displayName) {
            layOutName(shortName);
        }
    }
}

void PlayerCart::layOutName(const std::string& displayName) {
    const scene::Rect plate = namePlate().inflated(-NAME_MARGIN);
    if (!app::Config::isPortraitMode()) {
        if (_names.empty()) {
            _names.push_back(addName(plate));
        }
        _names.front()->setFontSize(NAME_SIZE);
        _names.front()->setText(displayName);
        return;
    }
    setPortraitName(displayName, plate);
}

void PlayerCart::setPortraitName(const std::string& displayName, const scene::Rect& plate) {
    const std::size_t blank = displayName.find(' ');
    const std::string first = blank == std::string::npos ? displayName : displayName.substr(0, blank);
    const std::string second = blank == std::string::npos ? std::string() : displayName.substr(blank + 1);
    const double lineHeight = plate.height / 2;
    if (_names.empty()) {
        _names.push_back(addName({plate.x, plate.y, plate.width, lineHeight}));
        _names.push_back(
            addName({plate.x + LINE_TWO_INSET, plate.y + lineHeight, plate.width - 2 * LINE_TWO_INSET, lineHeight}));
        _names[1]->setVAlign(scene::VAlign::Top);
    }
    display::TextField& one = *_names[0];
    display::TextField& two = *_names[1];
    one.setText(first);
    two.setText(second);
    one.setFontSize(NAME_SIZE);
    two.setFontSize(NAME_SIZE);
    // A single line stands in the middle of the plate; two meet there, whatever size they come to.
    one.setVAlign(second.empty() ? scene::VAlign::Center : scene::VAlign::Bottom);
    one.setHeight(second.empty() ? plate.height : lineHeight);
    setNameSize(nameSize());
}

double PlayerCart::nameSize() const {
    double size = NAME_SIZE;
    for (const auto& line : _names) {
        if (!line->text().empty()) {
            size = std::min(size, line->shownFontSize());
        }
    }
    return size;
}

void PlayerCart::setNameSize(double size) {
    for (const auto& line : _names) {
        line->setFontSize(size);
    }
}

std::shared_ptr<display::TextField> PlayerCart::addName(const scene::Rect& box) {
    auto field = addTo<display::TextField>(*_container, box.width, box.height, "", NAME_SIZE);
    field->setAutoScale(true);
    field->setAlpha(NAME_ALPHA);
    field->setPosition(box.x, box.y);
    return field;
}

void PlayerCart::setTextureSmoothing(bool smoothing) {
    _character->setTextureSmoothing(smoothing);
}

void PlayerCart::update(double deltaTime) {
    const double y = _container->y();
    _gearLeft->positionalRotation(-y);
    _gearRight->positionalRotation(y);
    _character->update(deltaTime);
}

} // namespace controls::game_complete
