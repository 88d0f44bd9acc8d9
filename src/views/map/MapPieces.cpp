/*
 * Keeps the train, the villain, the airship and the particles alive, and translates "go to this
 * stop" into targets for the motion object, which gets raw pointers to them. Building comes first,
 * then attaching to the map's train layer; a change of map mode needs a detach before it and an
 * attach after it. While the train travels, the motion calls back with the chimney's position, and
 * the smoke source is moved to match.
 */
#include "views/map/MapPieces.h"

#include "app/Config.h"
#include "views/map/MapRules.h"

#include <algorithm>

namespace views::map {

namespace {

using app::Config;

constexpr double AIRSHIP_START_HEIGHT = 110;
/// The airship's size on the map; a portrait stage has less room between the stat bar and the name boards.
constexpr double AIRSHIP_SCALE_LANDSCAPE = 0.75;
constexpr double AIRSHIP_SCALE_PORTRAIT = 0.7;
/// Seconds of the airship's way down.
constexpr double AIRSHIP_DESCENT = 7;
/// The train's smoke comes out this far right of its x.
constexpr double CHIMNEY_AHEAD = 37;

constexpr double INTRO_TRAIN_PORTRAIT = 9;
constexpr double INTRO_VILLAIN_PORTRAIT = 10;
constexpr double INTRO_TRAIN_LANDSCAPE = 7;
constexpr double INTRO_VILLAIN_LANDSCAPE = 7.8;

} // namespace

void MapPieces::build(display::ParallaxMap& map, const display::PageAsset& story,
                      const std::vector<controls::map::MascotRecord>& mascots, const std::string& avatar,
                      double airshipRoom) {
    _map = &map;
    _villain = _owner.make<controls::map::Villain>(story);
    _train = _owner.make<controls::map::Train>(story, mascots, avatar);
    // Needs both the villain and the train, as it places one by the other.
    parkAtStart();
    _airship = _owner.make<controls::map::Airship>(story, std::string(GROUP_BONUS), 0, "0", 0, 0);
    // Drawn small, as far off, so that with the room below it the ship rides above the name boards and under the
    // stat bar.
    const double scale = Config::isPortraitMode() ? AIRSHIP_SCALE_PORTRAIT : AIRSHIP_SCALE_LANDSCAPE;
    // The tighter limit wins: with 90 points of room, a ship 150 wide is scaled to 0.6 and not to
    // 0.75.
    _airship->setScale(std::min(scale, airshipRoom / _airship->width()));
    _airship->setX(OFF_MAP);
    _airship->setVisible(false);
    _motion.setPieces({_map, _train.get(), _villain.get(), _airship.get()});
    _particleLayer = _owner.make<display::Sprite>();
    _particles.emplace(*_particleLayer, story);
    // The callback captures `this`, so this object must stay at its address for as long as the
    // motion can run.
    _motion.setSmokeFollower([this](scene::Point chimney) { followSmoke(chimney); });
}

// Call only after `build`, as the villain is used unchecked.
void MapPieces::setGroup(bool hard, bool villainShown) {
    _motion.setHardGroup(hard);
    _villain->setVisible(villainShown);
}

void MapPieces::attach() {
    // Taking the layer off and adding it again puts it after the layers that the map has now.
    _particleLayer->removeFromParent();
    _map->addChild(_particleLayer);
    if (auto* trainLayer = _map->getContainer("trainLayer")) {
        trainLayer->addChild(_villain);
        trainLayer->addChild(_train);
        trainLayer->addChild(_airship);
    }
}

void MapPieces::detach() {
    if (!_map || !_map->hasContainer("trainLayer")) {
        return;
    }
    for (const scene::NodePtr& piece : {scene::NodePtr(_villain), scene::NodePtr(_train), scene::NodePtr(_airship)}) {
        if (piece) {
            piece->removeFromParent();
        }
    }
}

void MapPieces::update(double deltaTime) {
    if (_train) {
        _train->updateMascots(deltaTime);
    }
    if (_particles) {
        _particles->update(deltaTime);
    }
}

void MapPieces::dispose() {
    if (_particles) {
        _particles->dispose();
    }
}

void MapPieces::goTo(const controls::map::PuzzleSign& sign, bool airshipFollows) {
    // With no time given, the motion derives it from the distance at 80 points a second: 160
    // points take 2 seconds, after a short start delay.
    _motion.moveTrain(_motion.trainTarget(sign));
    _motion.moveVillain(sign.getCenter());
    if (airshipFollows && _airshipShowing) {
        _motion.moveAirship(sign.getCenter());
    }
}

void MapPieces::placeTrain(const controls::map::PuzzleSign& sign) {
    _motion.moveTrain(_motion.trainTarget(sign), 0);
}

void MapPieces::placeVillain(const controls::map::PuzzleSign& sign) {
    // A time of 0 passes the motion's hard-group check, which refuses only timed moves. The
    // villain still won't step back if he already stands further on.
    _motion.moveVillain(sign.getCenter(), 0);
}

void MapPieces::hideVillain() {
    _villain->setVisible(false);
}

void MapPieces::showAirship(double center) {
    if (!_airship) {
        return;
    }
    auto* trainLayer = _map->getContainer("trainLayer");
    const double layerY = trainLayer ? trainLayer->y() : 0;
    // Subtracting the layer's y measures the height from the map's top. With the layer at 300 and
    // a ship 60 high, y is -470, which leaves the ship's lower edge 110 above the map's top.
    _airship->setY(-layerY - _airship->height() - AIRSHIP_START_HEIGHT);
    _airship->setVisible(true);
    _airshipShowing = true;
    // The motion ignores a timed move to the target it already has; replacing that target lets the
    // descent run over the place where the ship was last sent.
    _motion.setAirshipTarget(0);
    // Already centred on the goal, the ship comes straight down.
    _airship->setX(center - _airship->width() / 2);
    _motion.moveAirship(center, AIRSHIP_DESCENT);
}

void MapPieces::runIntro(const controls::map::PuzzleSign& first) {
    // Without this, a replay would do nothing for pieces last sent to this same stop.
    _motion.forgetTargets();
    // The villain never moves backwards by a motion, so his x is set directly here.
    parkAtStart();
    const double train = _motion.trainTarget(first);
    if (Config::isPortraitMode()) {
        _motion.moveTrain(train, INTRO_TRAIN_PORTRAIT, scene::ease::out);
        _motion.moveVillain(first.getCenter() + MapMotion::TRAIN_CENTER_OFFSET, INTRO_VILLAIN_PORTRAIT,
                            scene::ease::linear);
    } else {
        _motion.moveTrain(train, INTRO_TRAIN_LANDSCAPE, scene::ease::out);
        _motion.moveVillain(first.getCenter(), INTRO_VILLAIN_LANDSCAPE, scene::ease::linear);
    }
}

void MapPieces::parkAtStart() {
    _villain->setX(-_villain->width());
    // The gap is the villain's usual lead. On a landscape stage 800 wide that lead is 490, so a
    // villain 200 wide waits at -200 and the train at -690.
    _train->setX(_villain->x() - _motion.villainDistance());
    _villain->update();
    _train->update();
}

void MapPieces::updateAvatar(const std::string& avatar) {
    if (_train) {
        _train->updateAvatar(avatar);
    }
}

void MapPieces::lockBurst(double x, double y) {
    if (_particles) {
        _particles->doLockBurst(x, y);
    }
}

void MapPieces::followSmoke(scene::Point chimney) {
    auto* trainLayer = _map->getContainer("trainLayer");
    if (!_particles || !trainLayer) {
        return;
    }
    // The particle layer is a child of the map, while the train's x is counted within the train
    // layer, so the layer's offset is added. Only the height is taken from `chimney`.
    _particles->setSmokePosition(trainLayer->x() + _train->x() + CHIMNEY_AHEAD, trainLayer->y() + chimney.y);
}

} // namespace views::map
