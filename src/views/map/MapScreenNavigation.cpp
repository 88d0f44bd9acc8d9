// The map screen's navigation: which stops are open, the signs that the player picks, the arrows, swipes and mode
// list that turn the map from mission to mission and between the groups, and the refusals when a way is shut.

#include "display/InteractiveSprite.h"
#include "foundation/localization/Locale.h"
#include "models/Puzzle.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "scene/Quad.h"
#include "views/map/MapScreen.h"

namespace views::map {

namespace {

using controls::map::PuzzleSign;
using zintar::localization::Locale;

constexpr int TEXT_LOCKED = 2002;
constexpr int TEXT_PLAY_FIRST = 10650;
constexpr int TEXT_STARS_BEFORE = 10651;
constexpr int TEXT_STARS_AFTER = 10652;
constexpr int TEXT_HARD_BEFORE = 10653;
constexpr int TEXT_HARD_AFTER = 10654;

// Puts a number between two texts, so a count of 5 reads as the first text, "5" and the second
// text. Nothing is added around the number, so any spaces must come from the texts.
std::string joined(int before, int number, int after) {
    return Locale::text(before) + std::to_string(number) + Locale::text(after);
}

} // namespace

// Follows one touch from its beginning to its end. `_swipeStart` holds a position only while a
// touch that began on the background is still down, and a touch that ends without one is ignored.
void MapScreen::onBackgroundTouch(const scene::TouchEvent& touches) {
    const scene::Touch& touch = touches.touch();
    if (touch.phase == scene::TouchPhase::Began) {
        // Pieces that take their own touches are not background.
        for (const scene::Node* node = touches.touched(); node && node != _map.get(); node = node->parent()) {
            if (dynamic_cast<const display::InteractiveSprite*>(node)) {
                // With the start forgotten, the end of this same touch finds nothing to measure
                // from, so a drag that begins on a button does not turn the map.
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
    // The start is taken out and cleared in one step, so a touch yields one swipe at most. Only
    // the horizontal positions count, and `swipeDirection` also hears whether the map is at its
    // left end or something lies over it.
    const double startX = std::exchange(_swipeStart, std::nullopt)->x;
    onSwipe(swipeDirection(startX, touch.position.x, {.mapAtLeftEnd = _motion.atLeftEnd(), .overlayUp = overlayUp()}));
}

// Gathers the stars, lets `updateProgress` work them into `_state`, then carries the result to the
// villain, the arrow, the train and the signs. The order matters: everything after that call reads
// the new state.
void MapScreen::updatePuzzles(const std::vector<models::Puzzle>& puzzles, const models::PuzzleModeModule& user,
                              int puzzleId, bool unlockNext) {
    ProgressInput input;
    // Puzzles and signs may differ in number, and the shorter list decides. With 12 puzzles and 10
    // signs, 10 entries are gathered, each with the id that its sign carries.
    const std::size_t count = std::min(puzzles.size(), _signs.size());
    for (std::size_t k = 0; k < count; ++k) {
        input.ids.push_back(_signs[k]->getId());
        input.stars.push_back(user.getPuzzleStars(_state.mode, _signs[k]->getId()));
    }
    for (const auto& mission : _missions) {
        input.starsToProceed.push_back(mission->starsToProceed());
    }
    input.groupStars = user.getPuzzleStarCount(_state.mode);
    // The id's own value goes no further. The rules hear only that one was given, together with
    // the user's last puzzle.
    input.place = puzzleId != NONE;
    input.lastPuzzle = user.lastPuzzle();
    input.unlockNext = unlockNext;

    if (input.place) {
        _puzzleArrow->setVisible(false);
    }
    // Parked off the map first, so that the arrow does not stay at the sign of an earlier refresh
    // when no incomplete puzzle is left.
    _puzzleArrow->setPosition(OFF_MAP, 0);
    const ProgressResult result = updateProgress(_state, input);
    for (const int villainSign : result.villainPlacements) {
        _pieces.placeVillain(*_signs[villainSign]);
    }
    if (_state.hasNextIncomplete()) {
        const PuzzleSign& next = *_signs[_state.nextIncompletePuzzleIndex];
        _puzzleArrow->setPosition(next.x(), next.y());
    }
    if (result.target) {
        const PuzzleSign& target = *_signs[*result.target];
        _motion.centerMap(target.getCenter(), 0);
        _pieces.placeTrain(target);
        if (_pieces.airshipShowing()) {
            showAirship();
        }
    }
    // Kept for later clicks: `onMissionClick` reads the stars, and `turnToMission` reads the locks
    // to find where the train may stand.
    _signStars = input.stars;
    _signLocked = result.locked;
    for (std::size_t k = 0; k < count; ++k) {
        _signs[k]->updateState(result.locked[k], input.stars[k]);
    }
    // While a sign waits to be unlocked the arrow is left alone. `unlockPuzzle` shows it once the
    // map has reached that sign.
    if (_state.unlockPuzzle == NONE) {
        showPuzzleArrow();
    }
    if (result.hideVillain) {
        _pieces.hideVillain();
    }
    updateArrowVisibility();
    updateSwapMode();
}

// Answers true only for an unlocked sign. It answers false while the map scrolls, for an unknown
// id and for a locked sign, but also for the airship, whose selection does go ahead.
bool MapScreen::selectPuzzle(std::string_view puzzleGroup, int id, int gems) {
    // Asked before anything is deselected, so a click during a scroll leaves the present selection
    // as it was.
    if (_motion.isScrolling()) {
        return false;
    }
    if (controls::map::PuzzleButton* selected = currentButton()) {
        selected->deselect();
    }
    // Cleared before the lookup, so an unknown id or a locked sign leaves nothing selected.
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
    // For a sign the index has just been found, so there is a button to refer to. For the bonus
    // group this is the airship, which must be on the map by now.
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

    // A sign's comment is told only until the puzzle has its first star. The menu or the race then
    // waits for the dialogue to hide, because `triggerCurrentPuzzle` is handed over as its
    // callback.
    if (button.dialogueComment() != 0 && button.starCount() == 0) {
        triggerCharacterDialogue(button.dialogueImage(), Locale::text(button.dialogueComment()),
                                 [this] { triggerCurrentPuzzle(); });
    } else {
        triggerCurrentPuzzle();
    }
    // The train travels only to signs, and `index` is still NONE here, so the airship must leave
    // before `_signs` is read.
    if (_currentPuzzle == AIRSHIP_SELECTED) {
        return false;
    }
    _pieces.goTo(*_signs[index]);
    return true;
}

// Opens the menu for the selected button, except for the first sign of the normal group: without a
// star yet, it starts the game at once. The selection is looked up afresh because a dialogue may
// have come in between.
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

// Needs a pending sign index in `_state.unlockPuzzle`, which is used unchecked. The index is taken
// out first because `showUI`, called at the end, does nothing while an unlock is pending.
void MapScreen::unlockPuzzle() {
    const int index = std::exchange(_state.unlockPuzzle, NONE);
    PuzzleSign& sign = *_signs[index];
    sign.unlock();
    // The kept lock list is corrected by hand, so that `turnToMission` can count this sign as open
    // before the next `updatePuzzles`.
    _signLocked[index] = false;
    if (_unlockSound) {
        _unlockSound->play();
    }
    _motion.centerMap(sign.getCenter(), MapMotion::MAP_TIME, [this, index] {
        const PuzzleSign& target = *_signs[index];
        showPuzzleArrow();
        _pieces.goTo(target);
    });
    // Set before the arrows are refreshed, since their visibility is worked out from the state.
    _state.currentMission = missionOf(index);
    updateArrowVisibility();
    showUI();
}

// Slides in only the controls whose holders are visible, so an arrow that `updateArrowVisibility`
// has switched off stays away. The mode list is slid in without that test.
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
    // A time of zero puts the controls away at once instead of sliding them.
    const double time = instant ? 0 : MapControls::HIDE_TIME;
    _controls->animateArrowPrev(false, {}, time);
    _controls->animateArrowNext(false, {}, time);
    _controls->animateModeList(false, {}, time);
    if (display::Button* rate = _controls->rateButton(); rate && rate->visible()) {
        _controls->animateRateGame(false, {}, time);
    }
}

// Decides which arrows exist for the player and, separately, whether they may slide in now. A
// shown holder is made visible even under a cover, so that a later `showUI` finds it and brings it
// in.
void MapScreen::updateArrowVisibility() {
    if (!_controls) {
        return;
    }
    const ArrowVisibility arrows = arrowVisibility(_state);
    // The flash holds them back as well: a refresh while it is up must not slide them in under it.
    const bool slideIn = !coverUp() && _flash->isHiding();
    // One helper serves both arrows, with the animation passed as a member pointer. A holder that
    // goes away is made invisible in the slide's callback rather than beforehand, which would cut
    // the slide short.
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
    // At the map's left end the next arrow is only made visible, not slid in, which matches
    // `showUI` holding the controls back there.
    if (arrows.next && _motion.atLeftEnd()) {
        _controls->nextHolder().setVisible(true);
    } else {
        apply(_controls->nextHolder(), arrows.next, &MapControls::animateArrowNext);
    }
    _controls->setNextLook(arrows.look.locked, arrows.look.badge, arrows.look.night);
    _controls->setBadgeCount(arrows.look.starsMissing);
}

void MapScreen::showPuzzleArrow() {
    _puzzleArrow->setVisible(_state.hasNextIncomplete() && !_pieces.airshipShowing());
}

void MapScreen::updateSwapMode() {
    scene::Node* modeList = _controls ? _controls->modeList() : nullptr;
    if (!modeList) {
        return;
    }
    // The list is taken away only in the normal group while a puzzle is still incomplete. In the
    // other group, or with nothing left to complete, it is available.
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

// Actions other than these two pass silently here, while the next arrow hands them to `refuse`.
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

// Goes through the arrows' own handlers, so a swipe obeys the same rules and meets the same
// refusals. A direction of zero does nothing.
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
        // Choosing the hard group from the list opens it at its end, whereas the next arrow enters
        // it at its start.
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

// Changes no state itself: it sends an event from the fade's callback and leaves the switch to the
// listeners. `goToEnd` travels only with the hard event, so it has no effect for the normal group.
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
    // Set before the map moves, so the arrows are refreshed for the new mission at once and a
    // further click counts on from it.
    _state.currentMission = mission;
    const std::size_t first = SIGNS_PER_MISSION * static_cast<std::size_t>(mission);
    // Centres on the mission's first sign. A mission without signs falls back to its picture's
    // position, and one beyond the last picture to 0.
    const double center = first < _signs.size()
                              ? _signs[first]->getCenter()
                              : (mission < static_cast<int>(_missions.size()) ? _missions[mission]->x() : 0);
    _motion.centerMap(center, MapMotion::MAP_TIME, [this, mission] {
        const int stand = missionStandIndex(mission, _signLocked);
        // With no sign to stand at, the map has still turned but the train stays where it is.
        if (stand == NONE) {
            return;
        }
        const PuzzleSign& sign = *_signs[stand];
        _pieces.goTo(sign, true);
    });
    updateArrowVisibility();
}

void MapScreen::onMissionClick(int mission) {
    // Collected in sign order, so that each comment shares its index with the stars in
    // `_signStars`.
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

// Turns `_currentPuzzle` into the button it stands for. Callers must expect null when nothing is
// selected or the index lies outside the present signs.
controls::map::PuzzleButton* MapScreen::currentButton() const {
    if (_currentPuzzle == AIRSHIP_SELECTED) {
        return _pieces.airship();
    }
    if (_currentPuzzle >= 0 && _currentPuzzle < static_cast<int>(_signs.size())) {
        return _signs[_currentPuzzle].get();
    }
    return nullptr;
}

// Ids and indices are different things: the state and the selection use indices, while callers
// from outside give ids. The first match wins.
int MapScreen::signIndexOf(int id) const {
    for (std::size_t k = 0; k < _signs.size(); ++k) {
        if (_signs[k]->getId() == id) {
            return static_cast<int>(k);
        }
    }
    return NONE;
}

// A piece that does not exist counts as not covering, so this can be asked before the whole screen
// is built.
bool MapScreen::coverUp() const {
    return (_fadeCover && _fadeCover->visible()) || (_dialogue && _dialogue->visible()) ||
           (_wizard && _wizard->visible());
}

bool MapScreen::overlayUp() const {
    return _fading || coverUp() || (_flash && !_flash->isHiding());
}

} // namespace views::map
