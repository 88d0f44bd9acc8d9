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
/// A ranked plate rises to stand this far above the cockpit's top.
constexpr double PLATE_RISE = -10;
/// Before that it waits down in the tub, behind the front.
constexpr double PLATE_REST = 24;
constexpr double PLATE_RISE_TIME = 1;
/// The plate stands in the middle of a cart this narrow, and the figure moves over to make room.
constexpr double NARROW_CART = 60;
constexpr double PLATE_INSET = 4;
/// Down to here the figure is hidden by the front of the tub.
constexpr double FIGURE_SINK = 44;
/// The firework bursts this far below the cockpit's top.
constexpr double FIREWORK_DROP = 50;
/// The ray's centre, from the cockpit's middle and top.
constexpr double RAY_SHIFT_X = 5;
constexpr double RAY_DROP = 36;

// The name across the front: one line in landscape, two in portrait.
constexpr double NAME_Y = 33;
constexpr double NAME_HEIGHT = 30;
constexpr double LINE_HEIGHT = 20;
constexpr double LINE_ONE_X = 5;
constexpr double LINE_TWO_X = 8;
constexpr double LINE_TWO_Y = 45;
constexpr double ONLY_LINE_Y = 40;
constexpr double FIRST_LINE_Y = 30;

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

    _rankPlate = addTo<display::Sprite>(*_container);
    _rankPlate->add<display::Image>(boardPage["rank_back"]);
    _rankText = _rankPlate->add<display::Image>(boardPage["blank"]);
    placeRankPlate();

    addHalves(boardPage, "front");
    // Measured before a ray or a name can make the container look taller.
    _containerHeight = _container->height();
    setForcedSize(width, _containerHeight);
}

void PlayerCart::addHalves(const display::PageAsset& boardPage, std::string_view layer) {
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
}

void PlayerCart::placeCharacter() {
    const bool narrow = _width <= NARROW_CART;
    const scene::Rect figure = _character->bounds();
    // The figure stands right of the plate, or, on a narrow cart, toward the right end behind it.
    const double centre = narrow ? _width * 0.62 : _width * 0.6;
    _character->setX(std::round(centre - (figure.x + figure.width / 2)));
    _character->setY(std::round(_cockpitY + FIGURE_SINK - figure.bottom()));
}

void PlayerCart::placeRankPlate() {
    const double plateWidth = _rankPlate->width();
    _rankPlate->setX(_width <= NARROW_CART ? std::round((_width - plateWidth) / 2) : PLATE_INSET);
    _rankPlate->setY(_cockpitY + PLATE_REST);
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
        tween(_plateRise, *_rankPlate, PLATE_RISE_TIME, scene::ease::out)
            .animate(scene::property::Y, _cockpitY + PLATE_RISE);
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
    }
}

void PlayerCart::setName(const std::string& displayName) {
    if (app::Config::isPortraitMode()) {
        setPortraitName(displayName);
        return;
    }
    if (_names.empty()) {
        _names.push_back(addName(_width - 2 * LINE_ONE_X, LINE_ONE_X, _cockpitY + NAME_Y));
        _names.back()->setHeight(NAME_HEIGHT);
    }
    _names.front()->setText(displayName);
}

void PlayerCart::setPortraitName(const std::string& displayName) {
    const std::size_t blank = displayName.find(' ');
    const std::string first = blank == std::string::npos ? displayName : displayName.substr(0, blank);
    const std::string second = blank == std::string::npos ? std::string() : displayName.substr(blank + 1);
    if (_names.empty()) {
        _names.push_back(addName(_width - 2 * LINE_ONE_X, LINE_ONE_X, 0));
        _names.push_back(addName(_width - 2 * LINE_TWO_X, LINE_TWO_X, _cockpitY + LINE_TWO_Y));
    }
    display::TextField& one = *_names[0];
    display::TextField& two = *_names[1];
    one.setText(first);
    two.setText(second);
    one.setFontSize(NAME_SIZE);
    two.setFontSize(NAME_SIZE);
    if (second.empty()) {
        one.setY(_cockpitY + ONLY_LINE_Y);
        return;
    }
    one.setY(_cockpitY + FIRST_LINE_Y);
    // Both lines in one size: that of the one that had to shrink more, so that neither looks shouted.
    const double size = std::min(one.shownFontSize(), two.shownFontSize());
    one.setFontSize(size);
    two.setFontSize(size);
}

std::shared_ptr<display::TextField> PlayerCart::addName(double width, double x, double y) {
    auto field = addTo<display::TextField>(*_container, width, LINE_HEIGHT, "", NAME_SIZE);
    field->setAutoScale(true);
    field->setAlpha(NAME_ALPHA);
    field->setPosition(x, y);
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
