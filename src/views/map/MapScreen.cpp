// The map screen's assembly and its story: the scenery, the controls and the pieces it builds, the group it sets up,
// the fades in and out, the first visit's intro, the wizard, the dialogues and the result flash.

#include "views/map/MapScreen.h"

#include "app/Config.h"
#include "foundation/localization/Locale.h"
#include "foundation/util/Numbers.h"
#include "models/Mission.h"
#include "models/Puzzle.h"
#include "platform/Host.h"
#include "scene/Quad.h"

#include <cmath>

namespace views::map {

namespace {

using app::Config;
using controls::map::PuzzleSign;
using zintar::localization::Locale;

constexpr int TEXT_MASCOT_FREED = 2304;

// The values given to ParallaxMap::setMode. The constructor uses MAP_MODE_NONE until setupMap
// knows the group.
constexpr int MAP_MODE_NONE = -1;
constexpr int MAP_MODE_OTHER = 0;
constexpr int MAP_MODE_NORMAL = 1;
constexpr int MAP_MODE_HARD = 2;
constexpr double MAP_START_Y = 100;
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

constexpr double AIRSHIP_MARGIN = 4;
constexpr double RESULTS_DELAY = 1;

constexpr double WIZARD_MARGIN = 10;
// How far below the stage the wizard waits, so that nothing of it shows before it is called.
constexpr double WIZARD_PARKING = 50;

constexpr double STAT_BAR_ROOM = 60;
constexpr double STAT_BAR_LEFT = 5;
constexpr double STAT_BAR_PARKING = 20;
constexpr double STAT_BAR_Y_PORTRAIT = 4;
constexpr double STAT_BAR_Y_LANDSCAPE = 10;

// One direction only: fadeInOutBg runs it twice, so a complete fade takes 2 seconds.
constexpr double FADE_TIME = 1;
constexpr double STAT_BAR_TIME = 1;

// Counted from the start of the pre-intro. INTRO_MAP_DELAY counts from playIntro, which runs when
// that dialogue has gone.
constexpr double INTRO_DIALOGUE_DELAY = 6.5;
constexpr double INTRO_MAP_DELAY = 1;
constexpr double INTRO_MAP_PORTRAIT = 6.6;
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

} // namespace

// Builds only what needs no loaded pictures: the touch area and the map. The controls, wizard,
// stat bar and pieces follow in onLoadComplete, so anything that can run earlier, such as update,
// has to expect them to be null.
MapScreen::MapScreen() : _config(MapConfig::read()) {
    const double width = Config::stageWidth();
    const double height = Config::stageHeight();

    // Added first and so lies beneath everything else; it catches the touches that fall past the
    // map. Its corners are transparent, which leaves it unseen while it is still visible to the
    // touch handling.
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
    // The vector is handed over by address while still empty. setupMap fills it and clearMap
    // empties it in place, with no further call to setSigns.
    _motion.setSigns(&_signs);
}

// Only asks for the pages and sounds. buildScene and buildPieces are the first to use the pages,
// and plain() takes the asset and address out of the sound handles there, so neither may run
// before loading is complete.
void MapScreen::onLoaderInitialized() {
    _story = requestPage(_config.texturePath + "story.png");
    _ui = requestPage(_config.texturePath + "ui.png");
    _mapPage = requestPage(_config.parallaxPath + "0.png");
    _unlockSound = requestSound<app::SoundProxy>(_config.unlockSound);
    _resultNoteSound = requestSound<app::SoundProxy>(_config.resultNoteSound);
    _buttonDown = requestSound<app::SoundProxy>(_config.buttonDownSound);
    _buttonUp = requestSound<app::SoundProxy>(_config.buttonUpSound);
    _trainToot = requestSound<app::SoundProxy>(_config.trainToot);
    // Keeps the order of paths(), so a sound's position in the list matches its place in the
    // configured series.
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
    // Comes first because buildPieces measures the previous arrow, which belongs to the controls
    // made here.
    buildScene();
    buildPieces();
}

// The order of the add calls is the stacking order: controls at the bottom, then wizard, stat bar,
// result flash and dialogue, with the fade cover on top so that it darkens all of them.
void MapScreen::buildScene() {
    _controls = add<MapControls>(_story, _config.showRateGameButton);
    _controls->setVisible(false);
    listen(_controls->previousArrow(), scene::Button::TRIGGERED, [this] { onArrowPrevClick(); });
    listen(_controls->nextArrow(), scene::Button::TRIGGERED, [this] { onArrowNextClick(); });
    _modeList = make<controls::map::ModeList>(_story);
    _controls->setModeList(_modeList);
    listen(*_modeList, controls::map::ModeList::MODE_CHANGED, [this](const std::string& mode) { onChangeMode(mode); });
    // The rate button is optional, and null when the controls have none.
    if (display::Button* rate = _controls->rateButton()) {
        listen(*rate, scene::Button::TRIGGERED, [this] { dispatchEvent(RATE_GAME_CLICKED); });
    }

    _wizard = add<controls::map::MapWizard>(_ui, plain(_buttonDown), plain(_buttonUp));
    const double wizardRoom = Config::stageWidth() - WIZARD_MARGIN;
    // The scale is settled before the position, because centring reads the scaled width. A wizard
    // 400 wide on a stage of 320 has 310 to fill, gets the scale 0.775 and stands at x = 5.
    if (_wizard->width() > wizardRoom) {
        _wizard->setScale(wizardRoom / _wizard->width());
    }
    _wizard->setX(std::round((Config::stageWidth() - _wizard->width()) / 2));
    _wizard->setY(Config::stageHeight() + WIZARD_PARKING);
    _wizard->setVisible(false);
    // A wizard closed by the player comes through here and loses its selection. startGame depends
    // on animateOut not sending this event.
    listen(*_wizard, controls::map::MapWizard::CLOSING, [this] { hideMenu(); });

    _statBar = add<controls::map::StatBar>(_story, plain(_coinSounds), plain(_gemSounds));
    if (Config::isPortraitMode()) {
        // The right end of the stage is left free for the options button.
        const double room = Config::stageWidth() - STAT_BAR_ROOM;
        if (_statBar->width() > room) {
            _statBar->setScale(room / _statBar->width());
        }
        // Centred in the free room, not on the stage: with a stage of 320 the room is 260, and a
        // bar 200 wide stands at 5 + 30 = 35.
        _statBar->setX(std::round(STAT_BAR_LEFT + (room - _statBar->width()) / 2));
    } else {
        _statBar->setX(std::round((Config::stageWidth() - _statBar->width()) / 2));
    }
    // Parked wholly above the stage; slideStatBar uses the same position as its way out.
    _statBar->setY(-(_statBar->height() + STAT_BAR_PARKING));

    _flash = add<controls::map::ResultFlash>(_story, plain(_starSounds), plain(_resultNoteSound),
                                             [this] { onResultsHidden(); });
    _dialogue = add<controls::map::CharacterDialogue>(_story, plain(_typingSounds));

    _fadeCover = add<scene::Quad>(Config::stageWidth(), Config::stageHeight(), scene::BLACK);
    _fadeCover->setAlpha(0);
    // Hidden between fades, so that a quad as large as the stage doesn't lie over the controls and
    // take their touches.
    _fadeCover->setVisible(false);
}

void MapScreen::buildPieces() {
    // The airship hovers in the middle of the stage, between the arrows.
    const double airshipRoom = Config::stageWidth() - 2 * (_controls->previousArrow().width() + AIRSHIP_MARGIN);
    _pieces.build(*_map, _story, _config.mascots, _avatar, airshipRoom);
    buildPuzzleArrow();
}

// Built once and reused by every group: setupMap puts it on the sign layer and clearMap only takes
// it off again. The bobbing runs on the picture inside the sprite, so the sprite itself can be
// placed without disturbing the tween.
void MapScreen::buildPuzzleArrow() {
    _puzzleArrow = make<display::Sprite>();
    _puzzleArrow->setVisible(false);
    const auto picture = _puzzleArrow->add<display::Image>(_story["puzzle_arrow"]);
    // The pivot sits at the bottom centre, so the squash shortens the arrow from above and its tip
    // stays in place.
    picture->setPivot(std::round(picture->width() / 2), picture->height());
    picture->setScaleY(ARROW_BOB_SQUASH);
    // Swings endlessly between y 0 at a height of 0.9 and y -10 at full height.
    tween(*picture, ARROW_BOB_TIME, scene::ease::out)
        .animate(scene::property::Y, -ARROW_BOB_HEIGHT)
        .animate(scene::property::SCALE_Y, 1)
        .setRepeat(scene::Tween::ENDLESS, true);
}

void MapScreen::dispose() {
    // The scroll is stopped first, while the pieces it may be moving still exist.
    _motion.stopMap();
    _pieces.dispose();
    AnimatableScreen::dispose();
}

void MapScreen::onShow() {
    // Set again in the dark middle of doAnimateIn; until then showRateAppButton does nothing.
    _isScreenReady = false;
}

void MapScreen::update(double deltaTime) {
    _map->update(deltaTime);
    _pieces.update(deltaTime);
    // Frames can arrive before loading has finished, when neither the wizard nor the stat bar
    // exists. The crowd comes and goes with each group.
    if (_wizard) {
        _wizard->update(deltaTime);
    }
    if (_statBar) {
        _statBar->update(deltaTime);
    }
    if (_crowd) {
        // The tiny plimbos make way for the mode list rather than stand under it.
        _crowd->keepClear(_modeList && _modeList->visible() ? std::optional(_modeList->getBounds(nullptr))
                                                            : std::nullopt);
        _crowd->update(deltaTime);
    }
}

// Rebuilds the map for one group and needs the scene from onLoadComplete. Of the progress in
// _state only the mode, the mission count and the pending sign are set here; the other fields keep
// the former group's values until the next refresh. Calling it again for the same group is a full
// rebuild.
void MapScreen::setupMap(std::string_view mode, const std::vector<models::Mission>& missions,
                         const std::vector<models::Puzzle>& puzzles) {
    // Before the mode changes: a new mode disposes the layers with whatever is still on them.
    clearMap();
    // Written before isHard and isNormal are asked, since both compare this string.
    _state.mode = mode;
    _state.missionCount = static_cast<int>(missions.size());
    _modeList->setMode(_state.mode);
    const bool hard = _state.isHard();
    _pieces.setGroup(hard, _state.isNormal());
    // The bonus group, like every name other than normal and hard, gets MAP_MODE_OTHER.
    _map->setMode(hard ? MAP_MODE_HARD : (_state.isNormal() ? MAP_MODE_NORMAL : MAP_MODE_OTHER));

    // After setMode, because the layers looked up from here on belong to the new mode.
    _pieces.attach();
    display::ParallaxSprite* signLayer = _map->getContainer("signLayer");
    if (signLayer) {
        signLayer->addChild(_puzzleArrow);
    }

    if (auto* missionLayer = _map->getContainer("missionLayer")) {
        for (std::size_t m = 0; m < missions.size(); ++m) {
            const models::Mission& record = missions[m];
            auto mission = make<controls::map::Mission>(_mapPage[record.image], record.dialogueImage,
                                                        record.dialogueComment, record.starsToProceed);
            // Moves the origin to the middle, so that record.x is the mission's centre, the same
            // value the signs are spread around below.
            mission->setPivotX(std::round(mission->width() / 2));
            mission->setPosition(record.x, record.y);
            // Captures the index rather than the object; it matches the mission numbers that
            // missionClick expects.
            listen(*mission, controls::map::Mission::TRIGGERED, [this, m] { onMissionClick(static_cast<int>(m)); });
            // Inserting at the bottom leaves each earlier mission drawn over the later ones.
            missionLayer->addChildAt(mission, 0);
            _missions.push_back(std::move(mission));
        }
        if (!_missions.empty()) {
            const auto& last = _missions.back();
            // Since x is the mission's centre, adding the whole width leaves half a mission of
            // spare scenery beyond its right edge.
            missionLayer->setForcedSize(last->x() + last->width(), missionLayer->height());
        }
    }

    if (auto* mascotLayer = _map->getContainer("mascotLayer")) {
        _crowd = make<controls::map::MascotTinyField>(_story, _config.mascots, _config.fillers);
        mascotLayer->addChild(_crowd);
    }
    // Stands outside the check so that the motion gets null when the mode has no mascot layer.
    _motion.setCrowd(_crowd.get());

    // Provisional: half the stage less the margin, at most 200, so 155 for a stage of 320 and 200
    // for one of 640. Set anew for each group because placeSign takes half a sign off it at index
    // 0.
    _signSpacing =
        std::min(zintar::util::roundHalfUp(Config::stageWidth() / 2) - PORTRAIT_SPACING_MARGIN, PORTRAIT_SPACING_MAX);
    // Without a sign layer no signs are made, and the star and lock lists below stay empty as
    // well.
    for (std::size_t k = 0; k < puzzles.size() && signLayer; ++k) {
        const models::Puzzle& puzzle = puzzles[k];
        const std::size_t mission = k / SIGNS_PER_MISSION;
        // Puzzles beyond the last mission are centred on 0 instead of reading past the list.
        const double center = mission < missions.size() ? missions[mission].x : 0;
        const int number = static_cast<int>(k) + 1 + (hard ? HARD_NUMBER_OFFSET : 0);
        auto sign = make<PuzzleSign>(
            _story, [this](double x, double y) { lockBurst(x, y); }, _state.mode, number, puzzle.id,
            puzzle.dialogueImage, puzzle.dialogueComment, center);
        _signs.push_back(sign);
        placeSign(*sign, static_cast<int>(k));
        const int i = static_cast<int>(k) % SIGNS_PER_MISSION;
        // Signs 0, 2 and 4 of a mission go to the bottom of the layer, also beneath the puzzle
        // arrow, and signs 1 and 3 overlap them.
        if (Config::isPortraitMode() && i % 2 == 0) {
            signLayer->addChildAt(sign, 0);
        } else {
            signLayer->addChild(sign);
        }
    }
    // One entry for each sign, in the order of _signs. Until a refresh brings the real progress,
    // every sign counts as locked and without stars.
    _signStars.assign(_signs.size(), 0);
    _signLocked.assign(_signs.size(), true);
    _map->update(0);
}

// Places a sign around its mission's centre. In portrait mode index 0 has to come first in each
// group: it works out the spacing and scale that all later signs use.
void MapScreen::placeSign(PuzzleSign& sign, int index) {
    const int i = index % SIGNS_PER_MISSION;
    const double missionX = sign.getCenter();
    if (!Config::isPortraitMode()) {
        // The offsets are -270, -135, 0, 135 and 270, with the third sign right on the centre.
        sign.setPosition(missionX + (i - 2) * LANDSCAPE_SIGN_STEP, 0);
        return;
    }
    if (index == 0) {
        // The sign is still unscaled here, as the formula needs. With a spacing of 155 and a width
        // of 100, the spacing becomes 105; 3 * 105 = 315 is needed and 210 available, so the scale
        // is 2/3.
        const double width = sign.width();
        _signSpacing -= width / 2;
        const double needed = 3 * (width + PORTRAIT_SPACING_MARGIN);
        _signScale = 2 * _signSpacing < needed ? 2 * _signSpacing / needed : 1;
    }
    // Set before the position, because the y of the odd signs depends on the scaled height.
    sign.setScale(_signScale);
    const bool upper = i % 2 == 1;
    // Neighbours stand half a spacing apart, so signs of the same row are a whole spacing apart:
    // with 105 the offsets are -105, -52.5, 0, 52.5 and 105.
    sign.setPosition(missionX + (i - 2) * _signSpacing / 2,
                     upper ? sign.height() - PORTRAIT_UPPER_RISE : PORTRAIT_LOWER_Y);
}

void MapScreen::clearMap() {
    // A running scroll would end on the old signs.
    _motion.stopMap();
    // The pieces outlive the group and are only taken off its layers; setupMap attaches them to
    // the next ones.
    _pieces.detach();
    if (_crowd) {
        // The motion was given a plain pointer to the crowd, so it has to let go before the crowd
        // is discarded.
        _motion.setCrowd(nullptr);
        discard(_crowd);
    }
    discard(_intro);
    discard(_missions);
    discard(_signs);
    if (_puzzleArrow) {
        // Removed but not discarded, as buildPuzzleArrow doesn't run again.
        _puzzleArrow->removeFromParent();
    }
    _signStars.clear();
    _signLocked.clear();
    // Both name signs that are gone now.
    _currentPuzzle = NONE;
    _state.unlockPuzzle = NONE;
}

// Hovers over the mission of the sign waiting for its unlock, or else over the current mission,
// found through its first sign: mission 2 looks at sign 10. If the group has no such sign, the
// centre falls back to 0.
void MapScreen::showAirship() {
    if (!_pieces.isBuilt()) {
        return;
    }
    _puzzleArrow->setVisible(false);
    double center = 0;
    if (_state.unlockPuzzle != NONE) {
        center = _signs[_state.unlockPuzzle]->getCenter();
    } else if (const std::size_t first = SIGNS_PER_MISSION * _state.currentMission; first < _signs.size()) {
        center = _signs[first]->getCenter();
    }
    _pieces.showAirship(center);
}

// Shows the totals without the last race's earnings, which releaseEarnings adds later. With 120
// coins of which 20 were just won, the bar shows 100 and then counts up to 120.
// updateStatBarEarnings therefore has to be called before this.
void MapScreen::updateStatBar(int coins, int premiumCoins, bool instantUpdate) {
    _statBar->setCoins(coins - _lastCoinsEarned, instantUpdate);
    _statBar->setPremium(premiumCoins - _lastGemsEarned, instantUpdate);
}

void MapScreen::updateAvatar(const std::string& avatar) {
    if (avatar == _avatar) {
        return;
    }
    // Kept here too, because buildPieces passes it on when the pieces are first made.
    _avatar = avatar;
    _pieces.updateAvatar(avatar);
}

void MapScreen::lockBurst(double x, double y) {
    _pieces.lockBurst(x, y);
}

// Darkens the stage, calls onRepeat once at full black, where changes to the scene go unseen, and
// brightens it again. onComplete may be empty.
void MapScreen::fadeInOutBg(std::function<void()> onRepeat, std::function<void()> onComplete) {
    _fading = true;
    _fadeCover->setVisible(true);
    _fadeCover->setAlpha(0);
    tween(_fade, *_fadeCover, FADE_TIME, scene::ease::in)
        .fadeTo(1)
        .setRepeat(2, true)
        .onRepeat(std::move(onRepeat))
        .onComplete([this, onComplete = std::move(onComplete)] {
            // Cleared before the arrows are updated and before onComplete runs, so that both
            // already find the fade over.
            _fading = false;
            _fadeCover->setVisible(false);
            updateArrowVisibility();
            if (onComplete) {
                onComplete();
            }
        });
}

// Starts with everything out of sight, brings the map and controls in at full black and reports
// the end once the stage is bright again.
void MapScreen::doAnimateIn() {
    _map->setVisible(false);
    _wizard->setVisible(false);
    _fadeCover->setVisible(true);
    _fadeCover->setAlpha(0);
    // A slide still running would carry the bar away from the parked position set next.
    if (_statBarSlide) {
        _statBarSlide->cancel();
    }
    _statBar->setY(-(_statBar->height() + STAT_BAR_PARKING));
    hideUI(true);
    auto* introLayer = _map->getContainer("introLayer");
    // The intro scenery is needed only when the map stands at its left end, the same condition
    // that opens the avatar menu after the fade. The menu doesn't depend on the layer, so _intro
    // can be null later on.
    if (_motion.atLeftEnd() && introLayer) {
        discard(_intro);
        _intro = make<controls::map::Intro>(_story);
        introLayer->addChildAt(_intro, 0);
    }
    fadeInOutBg(
        [this] {
            _map->setVisible(true);
            _controls->setVisible(true);
            // From here on the rate button may be shown or hidden.
            _isScreenReady = true;
            showUI();
            slideStatBar(true);
        },
        [this] {
            // The choice of avatar waits until the fade is over, and leads on through playPreIntro
            // to playIntro.
            if (_motion.atLeftEnd()) {
                characterSelect();
            }
            animationFinished();
        });
}

// The tween is kept in _statBarSlide so that doAnimateIn can cancel it. A bar 40 high leaves to y
// = -60, out of view in both orientations.
void MapScreen::slideStatBar(bool in) {
    const double shown = Config::isPortraitMode() ? STAT_BAR_Y_PORTRAIT : STAT_BAR_Y_LANDSCAPE;
    tween(_statBarSlide, *_statBar, STAT_BAR_TIME, in ? scene::ease::out : scene::ease::in)
        .animate(scene::property::Y, in ? shown : -(_statBar->height() + STAT_BAR_PARKING));
}

// The bar and the controls leave while the stage darkens; the map and wizard stay until full
// black, so they don't vanish in plain sight.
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
    // Reset for each new menu, otherwise a second visit could not start the pre-intro.
    _preIntroStarted = false;
    _avatarMenu =
        add<controls::map::AvatarMenuIntro>(_ui, plain(_buttonDown), plain(_buttonUp), [this] { playPreIntro(); });
    // Starts just below the stage; animateY then brings it to the middle.
    _avatarMenu->setPosition(std::round((Config::stageWidth() - _avatarMenu->width()) / 2), Config::stageHeight());
    _avatarMenu->animateY(std::floor((Config::stageHeight() - _avatarMenu->height()) / 2), scene::ease::out);
}

void MapScreen::playPreIntro() {
    // The menu may call back more than once. exchange sets the flag and returns its old value in
    // one step, so only the first call starts the timed dialogue.
    if (std::exchange(_preIntroStarted, true)) {
        return;
    }
    // Missing when the mode had no intro layer or the group was cleared meanwhile; the dialogue
    // follows all the same.
    if (_intro) {
        _intro->start();
    }
    delayCall(INTRO_DIALOGUE_DELAY, [this] {
        triggerCharacterDialogue(_config.intro.image, Locale::text(_config.intro.comment), [this] { playIntro(); });
    });
}

// Runs the train and the map to the first sign and unlocks it on arrival. With no signs there is
// nothing to travel to, and the intro ends here.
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
    // Marks the sign as pending, so that a refresh without placement during the journey leaves it
    // locked.
    _state.unlockPuzzle = 0;
    _puzzleArrow->setVisible(false);
    _pieces.runIntro(first);
    const double mapTime = Config::isPortraitMode() ? INTRO_MAP_PORTRAIT : INTRO_MAP_LANDSCAPE;
    delayCall(INTRO_MAP_DELAY, [this, mapTime] {
        // The group may have been cleared during the delay. The sign is looked up again for the
        // same reason: the reference `first` would no longer be valid.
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
                // The unlock is played now, so the mark goes; the next refresh would otherwise
                // lock the sign again.
                _state.unlockPuzzle = NONE;
                showUI();
                showPuzzleArrow();
            },
            scene::ease::out);
    });
}

void MapScreen::updateMascots(int starsTotal, int starsEarned) {
    _pieces.train()->updateMascotLocks(starsTotal);
    _wizard->updateMascotLocks(starsTotal, starsEarned);
    // Elsewhere the value from the normal map is kept. The next arrow and the mode list use it to
    // open the hard group only while the normal group is shown.
    if (_state.isNormal()) {
        _state.starsUntilHardMode = starsUntilHardMode(_config.starsForHardMode, starsTotal);
    }
}

// Only registers the step; the dialogue is triggered when the wizard reaches it, so the comment
// number and the locks are copied into the callback.
void MapScreen::setTutorialHook(const TutorialHook& hook) {
    if (hook.step == TutorialStep::None) {
        return;
    }
    const std::string_view step = hook.step == TutorialStep::AbilityMenu ? controls::map::MapWizard::STEP_ABILITY_MENU
                                                                         : controls::map::MapWizard::STEP_ANIMATING_IN;
    _wizard->setupTutorial(step, [this, comment = hook.comment, locks = hook.abilityLocks] {
        // Only the gem lesson brings locks. An empty list leaves the wizard's ability sets as they
        // are.
        if (!locks.empty()) {
            _wizard->updateAbilityLocks(locks);
        }
        triggerCharacterDialogue(_config.tutorialImage, Locale::text(_config.tutorialComment(comment)));
    });
}

void MapScreen::showMenu() {
    _wizard->animateIn();
    hideUI();
}

void MapScreen::startGame() {
    if (controls::map::PuzzleButton* button = currentButton()) {
        // Sent while the button is still at hand, with both the group and the id, since the id
        // alone doesn't say which group is meant.
        dispatchEvent(START_CLICKED, app::PuzzleChoice{button->getPuzzleGroup(), button->getId()});
        // No closing event: the button stays selected while the race is asked for.
        _wizard->animateOut();
    }
    hideUI();
}

void MapScreen::showResults(const Earnings& earnings, int lastStars) {
    // A value of -1 still shows the flash; anything lower shows nothing and leaves the controls
    // alone.
    if (lastStars < -1) {
        return;
    }
    for (const ResultNote& note : resultNotes(earnings)) {
        _flash->addNotification(note.text, note.icon);
    }
    // Waits a second, so every note has to be queued by then. The mascot's note further down is
    // added after this call but still before the flash starts.
    delayCall(RESULTS_DELAY, [this, lastStars] { _flash->trigger(lastStars, _avatar, _state.isHard()); });
    hideUI();
    if (const std::optional<std::string>& mascot = _wizard->unlockedMascot()) {
        _flash->addNotification(Locale::text(TEXT_MASCOT_FREED), mascot);
    }
}

// Runs when the flash has gone: first the pending sign opens, then the controls return, then the
// listeners are told, and last the earnings flow into the bar. Until that last step, an
// updateStatBar made by a listener still leaves the earnings out.
void MapScreen::onResultsHidden() {
    if (_state.unlockPuzzle != NONE) {
        unlockPuzzle();
    }
    // Before the dismissal, whose closing dialogue of the story takes the controls away again.
    showUI();
    dispatchEvent(RESULTS_DISMISSED);
    releaseEarnings();
}

void MapScreen::gameComplete(bool hasFullStars) {
    hideUI();
    if (!_state.isNormal()) {
        return;
    }
    const DialogueLine& line = hasFullStars ? _config.complete : _config.ending;
    // A closing line is optional: without a comment id or a picture no dialogue starts.
    if (line.comment <= 0 || line.image.empty()) {
        return;
    }
    // Sends the same event as onResultsHidden, so listeners can receive it a second time after one
    // race.
    triggerCharacterDialogue(line.image, Locale::text(line.comment), [this] {
        showUI();
        dispatchEvent(RESULTS_DISMISSED);
    });
}

// Puts the player back where startGame left off: the selection survives it, so the wizard reopens
// for the same puzzle. With nothing selected, only the controls return.
void MapScreen::restoreMenu() {
    if (currentButton()) {
        showMenu();
    } else {
        showUI();
    }
}

void MapScreen::hideMenu() {
    // The button is fetched while _currentPuzzle still names it; clearing the index first would
    // leave it looking selected.
    if (controls::map::PuzzleButton* button = currentButton()) {
        button->deselect();
    }
    _currentPuzzle = NONE;
    showUI();
}

void MapScreen::showRateAppButton(bool show) {
    display::Button* button = _controls ? _controls->rateButton() : nullptr;
    // Also returns when the button is already as asked, so repeated calls don't restart its
    // animation.
    if (!_isScreenReady || !button || button->visible() == show) {
        return;
    }
    if (show) {
        button->setVisible(true);
        _controls->animateRateGame(true);
    } else {
        // Hidden only when the animation has ended, as it could not be seen otherwise.
        _controls->animateRateGame(false, [button] { button->setVisible(false); });
    }
}

void MapScreen::selectMascot(int id) {
    _wizard->selectMascot(id);
}

// Takes the controls away and doesn't bring them back: that is up to the callback, as in
// showDialogueThenUI.
void MapScreen::triggerCharacterDialogue(const std::string& character, const std::string& text,
                                         std::function<void()> onHidingCB) {
    hideUI();
    _dialogue->trigger(character, text, std::move(onHidingCB));
}

// Replaces the amounts held back instead of adding to them, so earnings not yet released are
// dropped from the count.
void MapScreen::updateStatBarEarnings(int coinsEarned, int gemsEarned) {
    _lastCoinsEarned = coinsEarned;
    _lastGemsEarned = gemsEarned;
}

void MapScreen::releaseEarnings() {
    _statBar->addCoins(_lastCoinsEarned);
    _statBar->addGems(_lastGemsEarned);
    // Once zeroed, later updates show the full totals and a second release adds nothing.
    _lastCoinsEarned = 0;
    _lastGemsEarned = 0;
}

void MapScreen::showDialogueThenUI(const std::string& character, const std::string& text) {
    triggerCharacterDialogue(character, text, [this] { showUI(); });
}

// Empty when the wizard is not built, is on its way out or has no card for this set, so callers
// have to cope with having no place to point at.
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

} // namespace views::map
