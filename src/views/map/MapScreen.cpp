#include "views/map/MapScreen.h"

#include "app/Config.h"
#include "display/InteractiveSprite.h"
#include "foundation/localization/Locale.h"
#include "foundation/util/Numbers.h"
#include "models/Mission.h"
#include "models/Puzzle.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "platform/Host.h"
#include "scene/Quad.h"

#include <cmath>

namespace views::map {

namespace {

using app::Config;
using controls::map::PuzzleSign;
using zintar::localization::Locale;

constexpr int TEXT_LOCKED = 2002;
constexpr int TEXT_MASCOT_FREED = 2304;
constexpr int TEXT_PLAY_FIRST = 10650;
constexpr int TEXT_STARS_BEFORE = 10651;
constexpr int TEXT_STARS_AFTER = 10652;
constexpr int TEXT_HARD_BEFORE = 10653;
constexpr int TEXT_HARD_AFTER = 10654;

constexpr int MAP_MODE_NONE = -1;
constexpr int MAP_MODE_OTHER = 0;
constexpr int MAP_MODE_NORMAL = 1;
constexpr int MAP_MODE_HARD = 2;
constexpr double MAP_START_Y = 100;
/// Where a piece waits that has no place yet.
constexpr double OFF_MAP = -1000;
/// The hard signs carry on the normal line's numbers.
constexpr int HARD_NUMBER_OFFSET = 35;

constexpr double LANDSCAPE_SIGN_STEP = 135;
constexpr double PORTRAIT_SPACING_MARGIN = 5;
constexpr double PORTRAIT_SPACING_MAX = 200;
constexpr double PORTRAIT_UPPER_RISE = 50;
constexpr double PORTRAIT_LOWER_Y = -30;

constexpr double ARROW_BOB_TIME = 0.5;
constexpr double ARROW_BOB_HEIGHT = 10;
constexpr double ARROW_BOB_SQUASH = 0.9;

constexpr double AIRSHIP_START_HEIGHT = 110;
constexpr double AIRSHIP_DESCENT = 7;
constexpr double AIRSHIP_MARGIN = 4;
constexpr double RESULTS_DELAY = 1;

constexpr double WIZARD_MARGIN = 10;
constexpr double WIZARD_PARKING = 50;

constexpr double STAT_BAR_ROOM = 60;
constexpr double STAT_BAR_LEFT = 5;
constexpr double STAT_BAR_PARKING = 20;
constexpr double STAT_BAR_Y_PORTRAIT = 4;
constexpr double STAT_BAR_Y_LANDSCAPE = 10;
/// The train's smoke comes out this far right of its x.
constexpr double CHIMNEY_AHEAD = 37;

constexpr double FADE_TIME = 1;
constexpr double STAT_BAR_TIME = 1;

constexpr double INTRO_DIALOGUE_DELAY = 6.5;
constexpr double INTRO_MAP_DELAY = 1;
constexpr double INTRO_TRAIN_PORTRAIT = 9;
constexpr double INTRO_VILLAIN_PORTRAIT = 10;
constexpr double INTRO_MAP_PORTRAIT = 6.6;
constexpr double INTRO_TRAIN_LANDSCAPE = 7;
constexpr double INTRO_VILLAIN_LANDSCAPE = 7.8;
constexpr double INTRO_MAP_LANDSCAPE = 6.8;

/// The pieces play their sounds as plain sounds.
display::SoundAsset<> plain(const app::SoundAsset& sound) {
    return {sound.asset(), sound.uri()};
}

std::vector<display::SoundAsset<>> plain(const std::vector<app::SoundAsset>& sounds) {
    std::vector<display::SoundAsset<>> converted;
    converted.reserve(sounds.size());
    for (const app::SoundAsset& sound : sounds) {
        converted.push_back(plain(sound));
    }
    return converted;
}

std::string joined(int before, int number, int after) {
    return Locale::text(before) + std::to_string(number) + Locale::text(after);
}

} // namespace

MapScreen::MapScreen() : _config(MapConfig::read()) {
    const double width = Config::stageWidth();
    const double height = Config::stageHeight();

    _touchArea = add<scene::Quad>(width, height, scene::BLACK);
    _touchArea->setCornerAlphas(0);
    listen(*_touchArea, scene::TOUCH, [this](const scene::TouchEvent& touches) { onBackgroundTouch(touches); });

    _map = add<display::ParallaxMap>(app::Config::at("puzzle_mode.map.parallax"), width, height);
    _map->setMode(MAP_MODE_NONE);
    _map->setTouchable(true);
    _map->currentY = MAP_START_Y;
    _map->update(0);
    // Scenery takes no touches of its own, so a touch on it reaches the swipe through the map.
    listen(*_map, scene::TOUCH, [this](const scene::TouchEvent& touches) { onBackgroundTouch(touches); });

    _motion.setPieces({.map = _map.get()});
    _motion.setSigns(&_signs);
}

void MapScreen::onLoaderInitialized() {
    _story = requestPage(_config.texturePath + "story.png");
    _ui = requestPage(_config.texturePath + "ui.png");
    _mapPage = requestPage(_config.parallaxPath + "0.png");
    _unlockSound = requestSound<app::SoundProxy>(_config.unlockSound);
    _resultNoteSound = requestSound<app::SoundProxy>(_config.resultNoteSound);
    _buttonDown = requestSound<app::SoundProxy>(_config.buttonDownSound);
    _buttonUp = requestSound<app::SoundProxy>(_config.buttonUpSound);
    _trainToot = requestSound<app::SoundProxy>(_config.trainToot);
    const auto series = [this](const SoundSeries& sounds, std::vector<app::SoundAsset>& into) {
        for (const std::string& path : sounds.paths()) {
            into.push_back(requestSound<app::SoundProxy>(path));
        }
    };
    series(_config.coinSounds, _coinSounds);
    series(_config.gemSounds, _gemSounds);
    series(_config.starSounds, _starSounds);
    series(_config.typingSounds, _typingSounds);
}

void MapScreen::onLoadComplete() {
    buildScene();
    buildPieces();
}

void MapScreen::buildScene() {
    _controls = add<MapControls>(_story, _config.showRateGameButton);
    _controls->setVisible(false);
    listen(_controls->previousArrow(), scene::Button::TRIGGERED, [this] { onArrowPrevClick(); });
    listen(_controls->nextArrow(), scene::Button::TRIGGERED, [this] { onArrowNextClick(); });
    _modeList = make<controls::map::ModeList>(_story);
    _controls->setModeList(_modeList);
    listen(*_modeList, controls::map::ModeList::MODE_CHANGED, [this](const std::string& mode) { onChangeMode(mode); });
    if (display::Button* rate = _controls->rateButton()) {
        listen(*rate, scene::Button::TRIGGERED, [this] { dispatchEvent(RATE_GAME_CLICKED); });
    }

    _wizard = add<controls::map::MapWizard>(_ui, plain(_buttonDown), plain(_buttonUp));
    const double wizardRoom = Config::stageWidth() - WIZARD_MARGIN;
    if (_wizard->width() > wizardRoom) {
        _wizard->setScale(wizardRoom / _wizard->width());
    }
    _wizard->setX(std::round((Config::stageWidth() - _wizard->width()) / 2));
    _wizard->setY(Config::stageHeight() + WIZARD_PARKING);
    _wizard->setVisible(false);
    listen(*_wizard, controls::map::MapWizard::CLOSING, [this] { hideMenu(); });

    _statBar = add<controls::map::StatBar>(_story, plain(_coinSounds), plain(_gemSounds));
    if (Config::isPortraitMode()) {
        // The right end of the stage is left free for the options button.
        const double room = Config::stageWidth() - STAT_BAR_ROOM;
        if (_statBar->width() > room) {
            _statBar->setScale(room / _statBar->width());
        }
        _statBar->setX(std::round(STAT_BAR_LEFT + (room - _statBar->width()) / 2));
    } else {
        _statBar->setX(std::round((Config::stageWidth() - _statBar->width()) / 2));
    }
    _statBar->setY(-(_statBar->height() + STAT_BAR_PARKING));

    _flash = add<controls::map::ResultFlash>(_story, plain(_starSounds), plain(_resultNoteSound),
                                             [this] { onResultsHidden(); });
    _dialogue = add<controls::map::CharacterDialogue>(_story, plain(_typingSounds));

    _fadeCover = add<scene::Quad>(Config::stageWidth(), Config::stageHeight(), scene::BLACK);
    _fadeCover->setAlpha(0);
    _fadeCover->setVisible(false);
}

void MapScreen::buildPieces() {
    _villain = make<controls::map::Villain>(_story);
    _villain->setX(-_villain->width());
    _train = make<controls::map::Train>(_story, _config.mascots, _avatar);
    _train->setX(_villain->x() - _motion.villainDistance());
    _villain->update();
    _train->update();
    _airship = make<controls::map::Airship>(_story, std::string(GROUP_BONUS), 0, "0", 0, 0);
    // It hovers in the middle of the stage, between the arrows, which keep their room to be tapped.
    const double airshipRoom = Config::stageWidth() - 2 * (_controls->previousArrow().width() + AIRSHIP_MARGIN);
    if (_airship->width() > airshipRoom) {
        _airship->setScale(airshipRoom / _airship->width());
    }
    _airship->setX(OFF_MAP);
    _airship->setVisible(false);
    buildPuzzleArrow();
    _motion.setPieces({_map.get(), _train.get(), _villain.get(), _airship.get()});
    _particleLayer = make<display::Sprite>();
    _particles.emplace(*_particleLayer, _story);
    _motion.setSmokeFollower([this](scene::Point chimney) { followSmoke(chimney); });
}

void MapScreen::buildPuzzleArrow() {
    _puzzleArrow = make<display::Sprite>();
    _puzzleArrow->setVisible(false);
    const auto picture = _puzzleArrow->add<display::Image>(_story["puzzle_arrow"]);
    picture->setPivot(std::round(picture->width() / 2), picture->height());
    picture->setScaleY(ARROW_BOB_SQUASH);
    tween(*picture, ARROW_BOB_TIME, scene::ease::out)
        .animate(scene::property::Y, -ARROW_BOB_HEIGHT)
        .animate(scene::property::SCALE_Y, 1)
        .setRepeat(scene::Tween::ENDLESS, true);
}

void MapScreen::dispose() {
    _motion.stopMap();
    if (_particles) {
        _particles->dispose();
    }
    AnimatableScreen::dispose();
}

void MapScreen::onShow() {
    _isScreenReady = false;
}

void MapScreen::update(double deltaTime) {
    _map->update(deltaTime);
    if (_train) {
        _train->updateMascots(deltaTime);
    }
    if (_particles) {
        _particles->update(deltaTime);
    }
    if (_wizard) {
        _wizard->update(deltaTime);
    }
    if (_statBar) {
        _statBar->update(deltaTime);
    }
    if (_crowd) {
        _crowd->update(deltaTime);
    }
}

// The scene half.

void MapScreen::setupMap(std::string_view mode, const std::vector<models::Mission>& missions,
                         const std::vector<models::Puzzle>& puzzles) {
    // Before the mode changes: a new mode disposes the layers with whatever is still on them.
    clearMap();
    _state.mode = mode;
    _state.missionCount = static_cast<int>(missions.size());
    _modeList->setMode(_state.mode);
    const bool hard = _state.isHard();
    _motion.setHardGroup(hard);
    _villain->setVisible(_state.isNormal());
    _map->setMode(hard ? MAP_MODE_HARD : (_state.isNormal() ? MAP_MODE_NORMAL : MAP_MODE_OTHER));

    _particleLayer->removeFromParent();
    _map->addChild(_particleLayer);
    if (auto* trainLayer = _map->getContainer("trainLayer")) {
        trainLayer->addChild(_villain);
        trainLayer->addChild(_train);
        trainLayer->addChild(_airship);
    }
    display::ParallaxSprite* signLayer = _map->getContainer("signLayer");
    if (signLayer) {
        signLayer->addChild(_puzzleArrow);
    }

    if (auto* missionLayer = _map->getContainer("missionLayer")) {
        for (std::size_t m = 0; m < missions.size(); ++m) {
            const models::Mission& record = missions[m];
            auto mission = make<controls::map::Mission>(_mapPage[record.image], record.dialogueImage,
                                                        record.dialogueComment, record.starsToProceed);
            mission->setPivotX(std::round(mission->width() / 2));
            mission->setPosition(record.x, record.y);
            listen(*mission, controls::map::Mission::TRIGGERED, [this, m] { onMissionClick(static_cast<int>(m)); });
            missionLayer->addChildAt(mission, 0);
            _missions.push_back(std::move(mission));
        }
        if (!_missions.empty()) {
            const auto& last = _missions.back();
            missionLayer->setForcedSize(last->x() + last->width(), missionLayer->height());
        }
    }

    if (auto* mascotLayer = _map->getContainer("mascotLayer")) {
        _crowd = make<controls::map::MascotTinyField>(_story, _config.mascots, _config.fillers);
        mascotLayer->addChild(_crowd);
    }
    _motion.setCrowd(_crowd.get());

    _signSpacing =
        std::min(zintar::util::roundHalfUp(Config::stageWidth() / 2) - PORTRAIT_SPACING_MARGIN, PORTRAIT_SPACING_MAX);
    for (std::size_t k = 0; k < puzzles.size() && signLayer; ++k) {
        const models::Puzzle& puzzle = puzzles[k];
        const std::size_t mission = k / SIGNS_PER_MISSION;
        const double center = mission < missions.size() ? missions[mission].x : 0;
        const int number = static_cast<int>(k) + 1 + (hard ? HARD_NUMBER_OFFSET : 0);
        auto sign = make<PuzzleSign>(
            _story, [this](double x, double y) { lockBurst(x, y); }, _state.mode, number, puzzle.id,
            puzzle.dialogueImage, puzzle.dialogueComment, center);
        _signs.push_back(sign);
        placeSign(*sign, static_cast<int>(k));
        const int i = static_cast<int>(k) % SIGNS_PER_MISSION;
        if (Config::isPortraitMode() && i % 2 == 0) {
            signLayer->addChildAt(sign, 0);
        } else {
            signLayer->addChild(sign);
        }
    }
    _signStars.assign(_signs.size(), 0);
    _signLocked.assign(_signs.size(), true);
    _map->update(0);
}

void MapScreen::placeSign(PuzzleSign& sign, int index) {
    const int i = index % SIGNS_PER_MISSION;
    const double missionX = sign.getCenter();
    if (!Config::isPortraitMode()) {
        sign.setPosition(missionX + (i - 2) * LANDSCAPE_SIGN_STEP, 0);
        return;
    }
    if (index == 0) {
        const double width = sign.width();
        _signSpacing -= width / 2;
        const double needed = 3 * (width + PORTRAIT_SPACING_MARGIN);
        _signScale = 2 * _signSpacing < needed ? 2 * _signSpacing / needed : 1;
    }
    sign.setScale(_signScale);
    const bool upper = i % 2 == 1;
    sign.setPosition(missionX + (i - 2) * _signSpacing / 2,
                     upper ? sign.height() - PORTRAIT_UPPER_RISE : PORTRAIT_LOWER_Y);
}

void MapScreen::clearMap() {
    // A running scroll would end on the old signs.
    _motion.stopMap();
    if (_map->hasContainer("trainLayer")) {
        for (const scene::NodePtr& piece :
             {scene::NodePtr(_villain), scene::NodePtr(_train), scene::NodePtr(_airship)}) {
            if (piece) {
                piece->removeFromParent();
            }
        }
    }
    if (_crowd) {
        _motion.setCrowd(nullptr);
        discard(_crowd);
    }
    discard(_intro);
    discard(_missions);
    discard(_signs);
    if (_puzzleArrow) {
        _puzzleArrow->removeFromParent();
    }
    _signStars.clear();
    _signLocked.clear();
    // Both name signs that are gone now.
    _currentPuzzle = NONE;
    _state.unlockPuzzle = NONE;
}

void MapScreen::showAirship() {
    if (!_airship) {
        return;
    }
    auto* trainLayer = _map->getContainer("trainLayer");
    const double layerY = trainLayer ? trainLayer->y() : 0;
    _airship->setY(-layerY - _airship->height() - AIRSHIP_START_HEIGHT);
    _airship->setVisible(true);
    _airshipShowing = true;
    _puzzleArrow->setVisible(false);
    _motion.setAirshipTarget(0);
    double center = 0;
    if (_state.unlockPuzzle != NONE) {
        center = _signs[_state.unlockPuzzle]->getCenter();
    } else if (const std::size_t first = SIGNS_PER_MISSION * _state.currentMission; first < _signs.size()) {
        center = _signs[first]->getCenter();
    }
    _airship->setX(center - _airship->width() / 2);
    _motion.moveAirship(center, AIRSHIP_DESCENT);
}

void MapScreen::updateStatBar(int coins, int premiumCoins, bool instantUpdate) {
    _statBar->setCoins(coins - _lastCoinsEarned, instantUpdate);
    _statBar->setPremium(premiumCoins - _lastGemsEarned, instantUpdate);
}

void MapScreen::updateAvatar(const std::string& avatar) {
    if (avatar == _avatar) {
        return;
    }
    _avatar = avatar;
    if (_train) {
        _train->updateAvatar(avatar);
    }
}

void MapScreen::lockBurst(double x, double y) {
    if (_particles) {
        _particles->doLockBurst(x, y);
    }
}

void MapScreen::followSmoke(scene::Point chimney) {
    auto* trainLayer = _map->getContainer("trainLayer");
    if (!_particles || !trainLayer) {
        return;
    }
    _particles->setSmokePosition(trainLayer->x() + _train->x() + CHIMNEY_AHEAD, trainLayer->y() + chimney.y);
}

void MapScreen::moveTrainTo(const PuzzleSign& sign) {
    _motion.moveTrain(_motion.trainTarget(sign));
}

void MapScreen::fadeInOutBg(std::function<void()> onRepeat, std::function<void()> onComplete) {
    _fading = true;
    _fadeCover->setVisible(true);
    _fadeCover->setAlpha(0);
    tween(_fade, *_fadeCover, FADE_TIME, scene::ease::in)
        .fadeTo(1)
        .setRepeat(2, true)
        .onRepeat(std::move(onRepeat))
        .onComplete([this, onComplete = std::move(onComplete)] {
            _fading = false;
            _fadeCover->setVisible(false);
            updateArrowVisibility();
            if (onComplete) {
                onComplete();
            }
        });
}

void MapScreen::doAnimateIn() {
    _map->setVisible(false);
    _wizard->setVisible(false);
    _fadeCover->setVisible(true);
    _fadeCover->setAlpha(0);
    if (_statBarSlide) {
        _statBarSlide->cancel();
    }
    _statBar->setY(-(_statBar->height() + STAT_BAR_PARKING));
    hideUI(true);
    auto* introLayer = _map->getContainer("introLayer");
    if (_motion.atLeftEnd() && introLayer) {
        discard(_intro);
        _intro = make<controls::map::Intro>(_story);
        introLayer->addChildAt(_intro, 0);
    }
    fadeInOutBg(
        [this] {
            _map->setVisible(true);
            _controls->setVisible(true);
            _isScreenReady = true;
            showUI();
            slideStatBar(true);
        },
        [this] {
            if (_motion.atLeftEnd()) {
                characterSelect();
            }
            animationFinished();
        });
}

void MapScreen::slideStatBar(bool in) {
    const double shown = Config::isPortraitMode() ? STAT_BAR_Y_PORTRAIT : STAT_BAR_Y_LANDSCAPE;
    tween(_statBarSlide, *_statBar, STAT_BAR_TIME, in ? scene::ease::out : scene::ease::in)
        .animate(scene::property::Y, in ? shown : -(_statBar->height() + STAT_BAR_PARKING));
}

void MapScreen::doAnimateOut() {
    slideStatBar(false);
    hideUI();
    fadeInOutBg(
        [this] {
            _map->setVisible(false);
            _wizard->setVisible(false);
        },
        [this] { animationFinished(); });
}

void MapScreen::characterSelect() {
    discard(_avatarMenu);
    _preIntroStarted = false;
    _avatarMenu =
        add<controls::map::AvatarMenuIntro>(_ui, plain(_buttonDown), plain(_buttonUp), [this] { playPreIntro(); });
    _avatarMenu->setPosition(std::round((Config::stageWidth() - _avatarMenu->width()) / 2), Config::stageHeight());
    _avatarMenu->animateY(std::floor((Config::stageHeight() - _avatarMenu->height()) / 2), scene::ease::out);
}

void MapScreen::playPreIntro() {
    if (std::exchange(_preIntroStarted, true)) {
        return;
    }
    if (_intro) {
        _intro->start();
    }
    delayCall(INTRO_DIALOGUE_DELAY, [this] {
        triggerCharacterDialogue(_config.intro.image, Locale::text(_config.intro.comment), [this] { playIntro(); });
    });
}

void MapScreen::playIntro() {
    if (_signs.empty()) {
        return;
    }
    _state.currentMission = 0;
    if (_trainToot) {
        _trainToot->play();
    }
    PuzzleSign& first = *_signs.front();
    first.updateState(true, 0);
    _state.unlockPuzzle = 0;
    _puzzleArrow->setVisible(false);
    _motion.forgetTargets();
    _villain->setX(-_villain->width());
    _train->setX(_villain->x() - _motion.villainDistance());
    _villain->update();
    _train->update();
    const bool portrait = Config::isPortraitMode();
    if (portrait) {
        const double target = first.getCenter() + MapMotion::TRAIN_CENTER_OFFSET;
        _motion.moveTrain(target, INTRO_TRAIN_PORTRAIT, scene::ease::out);
        _motion.moveVillain(target, INTRO_VILLAIN_PORTRAIT, scene::ease::linear);
    } else {
        _motion.moveTrain(first.x(), INTRO_TRAIN_LANDSCAPE, scene::ease::out);
        _motion.moveVillain(first.getCenter(), INTRO_VILLAIN_LANDSCAPE, scene::ease::linear);
    }
    const double mapTime = portrait ? INTRO_MAP_PORTRAIT : INTRO_MAP_LANDSCAPE;
    delayCall(INTRO_MAP_DELAY, [this, mapTime] {
        if (_signs.empty()) {
            return;
        }
        _motion.centerMap(
            _signs.front()->getCenter(), mapTime,
            [this] {
                // A change of group during the intro has rebuilt the signs, and this one is new.
                if (_signs.empty()) {
                    return;
                }
                _signs.front()->unlock();
                _state.unlockPuzzle = NONE;
                showUI();
                showPuzzleArrow();
            },
            scene::ease::out);
    });
}

void MapScreen::onBackgroundTouch(const scene::TouchEvent& touches) {
    const scene::Touch& touch = touches.touch();
    if (touch.phase == scene::TouchPhase::Began) {
        // Pieces that take their own touches are not background.
        for (const scene::Node* node = touches.touched(); node && node != _map.get(); node = node->parent()) {
            if (dynamic_cast<const display::InteractiveSprite*>(node)) {
                _swipeStart.reset();
                return;
            }
        }
        _swipeStart = touch.position;
        return;
    }
    if (touch.phase == scene::TouchPhase::Cancelled) {
        _swipeStart.reset();
        return;
    }
    if (touch.phase != scene::TouchPhase::Ended || !_swipeStart) {
        return;
    }
    const double startX = std::exchange(_swipeStart, std::nullopt)->x;
    onSwipe(swipeDirection(startX, touch.position.x, {.mapAtLeftEnd = _motion.atLeftEnd(), .overlayUp = overlayUp()}));
}

// The progress half.

void MapScreen::updatePuzzles(const std::vector<models::Puzzle>& puzzles, const models::PuzzleModeModule& user,
                              int puzzleId, bool unlockNext) {
    ProgressInput input;
    const std::size_t count = std::min(puzzles.size(), _signs.size());
    for (std::size_t k = 0; k < count; ++k) {
        input.ids.push_back(_signs[k]->getId());
        input.stars.push_back(user.getPuzzleStars(_state.mode, _signs[k]->getId()));
    }
    for (const auto& mission : _missions) {
        input.starsToProceed.push_back(mission->starsToProceed());
    }
    input.groupStars = user.getPuzzleStarCount(_state.mode);
    input.place = puzzleId != NONE;
    input.lastPuzzle = user.lastPuzzle();
    input.unlockNext = unlockNext;

    if (input.place) {
        _puzzleArrow->setVisible(false);
    }
    _puzzleArrow->setPosition(OFF_MAP, 0);
    const ProgressResult result = updateProgress(_state, input);
    for (const int villainSign : result.villainPlacements) {
        _motion.moveVillain(_signs[villainSign]->getCenter(), 0);
    }
    if (_state.hasNextIncomplete()) {
        const PuzzleSign& next = *_signs[_state.nextIncompletePuzzleIndex];
        _puzzleArrow->setPosition(next.x(), next.y());
    }
    if (result.target) {
        const PuzzleSign& target = *_signs[*result.target];
        _motion.centerMap(target.getCenter(), 0);
        _motion.moveTrain(_motion.trainTarget(target), 0);
        if (_airshipShowing) {
            showAirship();
        }
    }
    _signStars = input.stars;
    _signLocked = result.locked;
    for (std::size_t k = 0; k < count; ++k) {
        _signs[k]->updateState(result.locked[k], input.stars[k]);
    }
    if (_state.unlockPuzzle == NONE) {
        showPuzzleArrow();
    }
    if (result.hideVillain) {
        _villain->setVisible(false);
    }
    updateArrowVisibility();
    updateSwapMode();
}

void MapScreen::updateMascots(int starsTotal, int starsEarned) {
    _train->updateMascotLocks(starsTotal);
    _wizard->updateMascotLocks(starsTotal, starsEarned);
    if (_state.isNormal()) {
        _state.starsUntilHardMode = starsUntilHardMode(_config.starsForHardMode, starsTotal);
    }
}

bool MapScreen::selectPuzzle(std::string_view puzzleGroup, int id, int gems) {
    if (_motion.isScrolling()) {
        return false;
    }
    if (controls::map::PuzzleButton* selected = currentButton()) {
        selected->deselect();
    }
    _currentPuzzle = NONE;
    int index = NONE;
    if (puzzleGroup == GROUP_BONUS) {
        _currentPuzzle = AIRSHIP_SELECTED;
    } else {
        index = signIndexOf(id);
        if (index == NONE) {
            return false;
        }
        const PuzzleSign& sign = *_signs[index];
        if (sign.isLocked()) {
            // Never left selected: a locked sign only explains.
            showDialogueThenUI(sign.dialogueImage().empty() ? "blank" : sign.dialogueImage(),
                               Locale::text(TEXT_LOCKED));
            return false;
        }
        _currentPuzzle = index;
    }
    controls::map::PuzzleButton& button = *currentButton();
    button.select();
    _wizard->reset();
    setTutorialHook(tutorialHook(_state,
                                 {.signIndex = index,
                                  .puzzleId = button.getId(),
                                  .stars = button.starCount(),
                                  .mascotCount = _wizard->mascotCount(),
                                  .newMascot = _wizard->unlockedMascot().has_value(),
                                  .gems = gems},
                                 _config.abilitySets));

    if (button.dialogueComment() != 0 && button.starCount() == 0) {
        triggerCharacterDialogue(button.dialogueImage(), Locale::text(button.dialogueComment()),
                                 [this] { triggerCurrentPuzzle(); });
    } else {
        triggerCurrentPuzzle();
    }
    if (_currentPuzzle == AIRSHIP_SELECTED) {
        return false;
    }
    moveTrainTo(*_signs[index]);
    _motion.moveVillain(_signs[index]->getCenter());
    return true;
}

void MapScreen::setTutorialHook(const TutorialHook& hook) {
    if (hook.step == TutorialStep::None) {
        return;
    }
    const std::string_view step = hook.step == TutorialStep::AbilityMenu ? controls::map::MapWizard::STEP_ABILITY_MENU
                                                                         : controls::map::MapWizard::STEP_ANIMATING_IN;
    _wizard->setupTutorial(step, [this, comment = hook.comment, locks = hook.abilityLocks] {
        if (!locks.empty()) {
            _wizard->updateAbilityLocks(locks);
        }
        triggerCharacterDialogue(_config.tutorialImage, Locale::text(_config.tutorialComment(comment)));
    });
}

void MapScreen::triggerCurrentPuzzle() {
    controls::map::PuzzleButton* button = currentButton();
    if (!button) {
        return;
    }
    if (!_signs.empty() && button == _signs.front().get() && button->starCount() == 0 && _state.isNormal()) {
        startGame();
        return;
    }
    showMenu();
}

void MapScreen::showMenu() {
    _wizard->animateIn();
    hideUI();
}

void MapScreen::startGame() {
    if (controls::map::PuzzleButton* button = currentButton()) {
        dispatchEvent(START_CLICKED, app::PuzzleChoice{button->getPuzzleGroup(), button->getId()});
        // No closing event: the button stays selected while the race is asked for.
        _wizard->animateOut();
    }
    hideUI();
}

void MapScreen::showResults(const Earnings& earnings, int lastStars) {
    if (lastStars < -1) {
        return;
    }
    for (const ResultNote& note : resultNotes(earnings)) {
        _flash->addNotification(note.text, note.icon);
    }
    delayCall(RESULTS_DELAY, [this, lastStars] { _flash->trigger(lastStars, _avatar, _state.isHard()); });
    hideUI();
    if (const std::optional<std::string>& mascot = _wizard->unlockedMascot()) {
        _flash->addNotification(Locale::text(TEXT_MASCOT_FREED), mascot);
    }
}

void MapScreen::onResultsHidden() {
    if (_state.unlockPuzzle != NONE) {
        unlockPuzzle();
    }
    // Before the dismissal, whose closing dialogue of the story takes the controls away again.
    showUI();
    dispatchEvent(RESULTS_DISMISSED);
    releaseEarnings();
}

void MapScreen::unlockPuzzle() {
    const int index = std::exchange(_state.unlockPuzzle, NONE);
    PuzzleSign& sign = *_signs[index];
    sign.unlock();
    _signLocked[index] = false;
    if (_unlockSound) {
        _unlockSound->play();
    }
    _motion.centerMap(sign.getCenter(), MapMotion::MAP_TIME, [this, index] {
        const PuzzleSign& target = *_signs[index];
        showPuzzleArrow();
        moveTrainTo(target);
        _motion.moveVillain(target.getCenter());
    });
    _state.currentMission = missionOf(index);
    updateArrowVisibility();
    showUI();
}

void MapScreen::gameComplete(bool hasFullStars) {
    hideUI();
    if (!_state.isNormal()) {
        return;
    }
    const DialogueLine& line = hasFullStars ? _config.complete : _config.ending;
    if (line.comment <= 0 || line.image.empty()) {
        return;
    }
    triggerCharacterDialogue(line.image, Locale::text(line.comment), [this] {
        showUI();
        dispatchEvent(RESULTS_DISMISSED);
    });
}

void MapScreen::restoreMenu() {
    if (currentButton()) {
        showMenu();
    } else {
        showUI();
    }
}

void MapScreen::hideMenu() {
    if (controls::map::PuzzleButton* button = currentButton()) {
        button->deselect();
    }
    _currentPuzzle = NONE;
    showUI();
}

void MapScreen::showRateAppButton(bool show) {
    display::Button* button = _controls ? _controls->rateButton() : nullptr;
    if (!_isScreenReady || !button || button->visible() == show) {
        return;
    }
    if (show) {
        button->setVisible(true);
        _controls->animateRateGame(true);
    } else {
        _controls->animateRateGame(false, [button] { button->setVisible(false); });
    }
}

void MapScreen::selectMascot(int id) {
    _wizard->selectMascot(id);
}

void MapScreen::triggerCharacterDialogue(const std::string& character, const std::string& text,
                                         std::function<void()> onHidingCB) {
    hideUI();
    _dialogue->trigger(character, text, std::move(onHidingCB));
}

void MapScreen::updateStatBarEarnings(int coinsEarned, int gemsEarned) {
    _lastCoinsEarned = coinsEarned;
    _lastGemsEarned = gemsEarned;
}

void MapScreen::releaseEarnings() {
    _statBar->addCoins(_lastCoinsEarned);
    _statBar->addGems(_lastGemsEarned);
    _lastCoinsEarned = 0;
    _lastGemsEarned = 0;
}

void MapScreen::showUI() {
    if (!_controls || !_wizard->isHiding() || !_flash->isHiding() || !_isScreenReady || _motion.atLeftEnd() ||
        _state.unlockPuzzle != NONE) {
        return;
    }
    if (_controls->previousHolder().visible()) {
        _controls->animateArrowPrev(true);
    }
    if (_controls->nextHolder().visible()) {
        _controls->animateArrowNext(true);
    }
    _controls->animateModeList(true);
    if (display::Button* rate = _controls->rateButton(); rate && rate->visible()) {
        _controls->animateRateGame(true);
    }
}

void MapScreen::hideUI(bool instant) {
    if (!_controls) {
        return;
    }
    const double time = instant ? 0 : MapControls::HIDE_TIME;
    _controls->animateArrowPrev(false, {}, time);
    _controls->animateArrowNext(false, {}, time);
    _controls->animateModeList(false, {}, time);
    if (display::Button* rate = _controls->rateButton(); rate && rate->visible()) {
        _controls->animateRateGame(false, {}, time);
    }
}

void MapScreen::updateArrowVisibility() {
    if (!_controls) {
        return;
    }
    const ArrowVisibility arrows = arrowVisibility(_state);
    // The flash holds them back as well: a refresh while it is up must not slide them in under it.
    const bool slideIn = !coverUp() && _flash->isHiding();
    const auto apply = [&](scene::Node& holder, bool shown, auto animate) {
        if (shown) {
            holder.setVisible(true);
            if (slideIn && _isScreenReady) {
                (_controls.get()->*animate)(true, {}, MapControls::SHOW_TIME);
            }
        } else {
            (_controls.get()->*animate)(false, [&holder] { holder.setVisible(false); }, MapControls::HIDE_TIME);
        }
    };
    apply(_controls->previousHolder(), arrows.previous, &MapControls::animateArrowPrev);
    if (arrows.next && _motion.atLeftEnd()) {
        _controls->nextHolder().setVisible(true);
    } else {
        apply(_controls->nextHolder(), arrows.next, &MapControls::animateArrowNext);
    }
    _controls->setNextLook(arrows.look.locked, arrows.look.badge, arrows.look.night);
    _controls->setBadgeCount(arrows.look.starsMissing);
}

void MapScreen::showPuzzleArrow() {
    _puzzleArrow->setVisible(_state.hasNextIncomplete() && !_airshipShowing);
}

void MapScreen::updateSwapMode() {
    scene::Node* modeList = _controls ? _controls->modeList() : nullptr;
    if (!modeList) {
        return;
    }
    if (!_state.hasNextIncomplete() || !_state.isNormal()) {
        modeList->setVisible(true);
        // A refresh can come while the result flash or a dialogue is up, which would leave the list under them.
        if (_isScreenReady && !_wizard->visible() && _flash->isHiding() && !_dialogue->visible()) {
            _controls->animateModeList(true);
        }
    } else {
        _controls->animateModeList(false, [modeList] { modeList->setVisible(false); });
    }
}

void MapScreen::onArrowPrevClick() {
    const ArrowAction action = previousArrowAction(_state);
    if (action == ArrowAction::Scroll) {
        turnToMission(_state.currentMission - 1);
    } else if (action == ArrowAction::LeaveHard) {
        enterGroup(false, false);
    }
}

void MapScreen::onArrowNextClick() {
    const ArrowAction action = nextArrowAction(_state);
    if (action == ArrowAction::Scroll) {
        turnToMission(_state.currentMission + 1);
    } else if (action == ArrowAction::EnterHard) {
        enterGroup(true, false);
    } else {
        refuse(action);
    }
}

void MapScreen::onSwipe(int direction) {
    if (direction > 0) {
        onArrowNextClick();
    } else if (direction < 0) {
        onArrowPrevClick();
    }
}

void MapScreen::onChangeMode(const std::string& mode) {
    const ArrowAction action = modeChangeAction(_state, mode);
    if (action == ArrowAction::LeaveHard) {
        enterGroup(false, false);
    } else if (action == ArrowAction::EnterHard) {
        enterGroup(true, true);
    } else {
        refuse(action);
    }
}

void MapScreen::refuse(ArrowAction action) {
    switch (action) {
    case ArrowAction::RefusePlayFirst:
        showDialogueThenUI(_config.tutorialImage, Locale::text(TEXT_PLAY_FIRST));
        break;
    case ArrowAction::RefuseStars:
        showDialogueThenUI(_config.tutorialImage, joined(TEXT_STARS_BEFORE, _state.starsUntilUnlock, TEXT_STARS_AFTER));
        break;
    case ArrowAction::RefuseHard:
        showDialogueThenUI(_config.tutorialImage, joined(TEXT_HARD_BEFORE, _state.starsUntilHardMode, TEXT_HARD_AFTER));
        break;
    default:
        break;
    }
}

void MapScreen::enterGroup(bool hard, bool goToEnd) {
    hideUI();
    fadeInOutBg([this, hard, goToEnd] {
        if (hard) {
            dispatchEvent(HARD_MODE_SELECTED, goToEnd);
        } else {
            dispatchEvent(NORMAL_MODE_SELECTED);
        }
    });
}

void MapScreen::turnToMission(int mission) {
    _state.currentMission = mission;
    const std::size_t first = SIGNS_PER_MISSION * static_cast<std::size_t>(mission);
    const double center = first < _signs.size()
                              ? _signs[first]->getCenter()
                              : (mission < static_cast<int>(_missions.size()) ? _missions[mission]->x() : 0);
    _motion.centerMap(center, MapMotion::MAP_TIME, [this, mission] {
        const int stand = missionStandIndex(mission, _signLocked);
        if (stand == NONE) {
            return;
        }
        const PuzzleSign& sign = *_signs[stand];
        moveTrainTo(sign);
        _motion.moveVillain(sign.getCenter());
        if (_airshipShowing) {
            _motion.moveAirship(sign.getCenter());
        }
    });
    updateArrowVisibility();
}

void MapScreen::onMissionClick(int mission) {
    const std::vector<int> comments = [this] {
        std::vector<int> ids;
        ids.reserve(_signs.size());
        for (const auto& sign : _signs) {
            ids.push_back(sign->dialogueComment());
        }
        return ids;
    }();
    const MissionClick click = missionClick(_state, mission, _signStars, comments);
    if (click.dialogue == MissionDialogue::Sign) {
        const PuzzleSign& sign = *_signs[click.signIndex];
        showDialogueThenUI(sign.dialogueImage(), Locale::text(sign.dialogueComment()));
    } else if (click.dialogue == MissionDialogue::Mission) {
        const controls::map::Mission& picture = *_missions[mission];
        showDialogueThenUI(picture.dialogueImage(), Locale::text(picture.dialogueComment()));
    }
}

void MapScreen::showDialogueThenUI(const std::string& character, const std::string& text) {
    triggerCharacterDialogue(character, text, [this] { showUI(); });
}

std::optional<scene::Rect> MapScreen::abilityCardBounds(int abilitySetId) const {
    if (!_wizard || _wizard->isHiding()) {
        return std::nullopt;
    }
    for (const auto& card : _wizard->abilityMenu().cards()) {
        if (card->abilityId() == abilitySetId) {
            return card->getBounds(nullptr);
        }
    }
    return std::nullopt;
}

controls::map::PuzzleButton* MapScreen::currentButton() const {
    if (_currentPuzzle == AIRSHIP_SELECTED) {
        return _airship.get();
    }
    if (_currentPuzzle >= 0 && _currentPuzzle < static_cast<int>(_signs.size())) {
        return _signs[_currentPuzzle].get();
    }
    return nullptr;
}

int MapScreen::signIndexOf(int id) const {
    for (std::size_t k = 0; k < _signs.size(); ++k) {
        if (_signs[k]->getId() == id) {
            return static_cast<int>(k);
        }
    }
    return NONE;
}

bool MapScreen::coverUp() const {
    return (_fadeCover && _fadeCover->visible()) || (_dialogue && _dialogue->visible()) ||
           (_wizard && _wizard->visible());
}

bool MapScreen::overlayUp() const {
    return _fading || coverUp() || (_flash && !_flash->isHiding());
}

} // namespace views::map
