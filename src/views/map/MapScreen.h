#pragma once

#include "app/Publisher.h"
#include "controls/map/AvatarMenuIntro.h"
#include "controls/map/CharacterDialogue.h"
#include "controls/map/Intro.h"
#include "controls/map/MapRecords.h"
#include "controls/map/MapWizard.h"
#include "controls/map/MascotTinyField.h"
#include "controls/map/Mission.h"
#include "controls/map/ModeList.h"
#include "controls/map/PuzzleSign.h"
#include "controls/map/ResultFlash.h"
#include "controls/map/StatBar.h"
#include "display/AnimatableScreen.h"
#include "display/ParallaxMap.h"
#include "shell/SoundProxy.h"
#include "views/map/MapConfig.h"
#include "views/map/MapControls.h"
#include "views/map/MapMotion.h"
#include "views/map/MapPieces.h"
#include "views/map/MapRules.h"

#include <optional>

namespace models {
struct Mission;
struct Puzzle;
class PuzzleModeModule;
} // namespace models

namespace scene {
class Quad;
}

namespace views::map {

/// The puzzle map: the missions and numbered signs of one puzzle group along the track, the train that stands at the
/// player's puzzle, the villain ahead of it, the airship's bonus race, and the controls that turn the map, choose the
/// group and open the wizard. It keeps what it knows of the player's progress for as long as it lives. It builds the
/// screen and tells its story; the navigation between the stops is in a file of its own, and the pieces that travel the
/// map are kept by `MapPieces`.
class MapScreen : public display::AnimatableScreen {
public:
    static constexpr scene::EventType<app::PuzzleChoice> START_CLICKED{"map.start.clicked"};
    static constexpr scene::EventType<> NORMAL_MODE_SELECTED{"map.normal_mode.selected"};
    /// Whether the hard group opens at its end.
    static constexpr scene::EventType<bool> HARD_MODE_SELECTED{"map.hard_mode.selected"};
    static constexpr scene::EventType<> RESULTS_DISMISSED{"map.results.dismissed"};
    static constexpr scene::EventType<> RATE_GAME_CLICKED{"map.rate_game.clicked"};

    MapScreen();

    void dispose() override;
    void update(double deltaTime) override;
    void onShow() override;

    // The progress half.

    void updatePuzzles(const std::vector<models::Puzzle>& puzzles, const models::PuzzleModeModule& user,
                       int puzzleId = NONE, bool unlockNext = false);
    /// Answers whether the selection counts as the player's last puzzle.
    bool selectPuzzle(std::string_view puzzleGroup, int id, int gems);
    void startGame();
    void showResults(const Earnings& earnings = {}, int lastStars = NO_RACE);
    void updateMascots(int starsTotal, int starsEarned);
    void updateSwapMode();
    void gameComplete(bool hasFullStars);
    void restoreMenu();
    void showRateAppButton(bool show);
    const std::string& currentMode() const { return _state.mode; }
    void selectMascot(int id);
    void triggerCharacterDialogue(const std::string& character, const std::string& text,
                                  std::function<void()> onHidingCB = {});
    void updateStatBarEarnings(int coinsEarned, int gemsEarned);
    void releaseEarnings();

    // The scene half.

    void setupMap(std::string_view mode, const std::vector<models::Mission>& missions,
                  const std::vector<models::Puzzle>& puzzles);
    /// Also forgets the selected and the pending sign, whose indices belong to the old signs.
    void clearMap();
    void showAirship();
    void updateStatBar(int coins, int premiumCoins, bool instantUpdate);
    void updateAvatar(const std::string& avatar);
    void lockBurst(double x, double y);

    double airshipChance(std::string_view group) const { return _config.airshipChance(group); }
    int endGameAfterPuzzleId() const { return _config.endGameAfterPuzzleId; }

    // For tests and the tutorial.

    const MapState& state() const { return _state; }
    bool isScreenReady() const { return _isScreenReady; }
    const std::vector<std::shared_ptr<controls::map::PuzzleSign>>& signs() const { return _signs; }
    const std::vector<std::shared_ptr<controls::map::Mission>>& missions() const { return _missions; }
    MapControls* controls() const { return _controls.get(); }
    controls::map::CharacterDialogue* dialogue() const { return _dialogue.get(); }
    controls::map::MapWizard* wizard() const { return _wizard.get(); }
    controls::map::StatBar* statBar() const { return _statBar.get(); }
    controls::map::ModeList* modeList() const { return _modeList.get(); }
    controls::map::AvatarMenuIntro* avatarMenu() const { return _avatarMenu.get(); }
    controls::map::ResultFlash* resultFlash() const { return _flash.get(); }
    controls::map::MascotTinyField* crowd() const { return _crowd.get(); }
    /// Where the wizard's card of that ability set stands on the stage, if it is up.
    std::optional<scene::Rect> abilityCardBounds(int abilitySetId) const;
    controls::map::Train* train() const { return _pieces.train(); }
    controls::map::Villain* villain() const { return _pieces.villain(); }
    controls::map::Airship* airship() const { return _pieces.airship(); }
    scene::Node* puzzleArrow() const { return _puzzleArrow.get(); }
    display::ParallaxMap& parallaxMap() const { return *_map; }
    const MapMotion& motion() const { return _motion; }
    /// The selected sign's index, AIRSHIP_SELECTED, or NONE.
    int currentPuzzle() const { return _currentPuzzle; }

    static constexpr int NO_RACE = -999;
    static constexpr int AIRSHIP_SELECTED = -2;

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    // Navigation, in MapScreenNavigation.cpp.
    void showUI();
    void hideUI(bool instant = false);
    void showPuzzleArrow();
    void updateArrowVisibility();
    void onArrowPrevClick();
    void onArrowNextClick();
    void onSwipe(int direction);
    void onBackgroundTouch(const scene::TouchEvent& touches);
    void onChangeMode(const std::string& mode);
    void onMissionClick(int mission);
    void unlockPuzzle();
    void triggerCurrentPuzzle();
    void turnToMission(int mission);
    void refuse(ArrowAction action);
    void enterGroup(bool hard, bool goToEnd);
    controls::map::PuzzleButton* currentButton() const;
    int signIndexOf(int id) const;
    /// What keeps the arrows from sliding in: the fade, the dialogue or the wizard.
    bool coverUp() const;
    /// What a swipe must wait for: those, and the result flash.
    bool overlayUp() const;

    // The screen itself.
    void buildScene();
    void buildPieces();
    void buildPuzzleArrow();
    void placeSign(controls::map::PuzzleSign& sign, int index);
    void showMenu();
    void hideMenu();
    void setTutorialHook(const TutorialHook& hook);
    void onResultsHidden();
    void showDialogueThenUI(const std::string& character, const std::string& text);
    void slideStatBar(bool in);
    void fadeInOutBg(std::function<void()> onRepeat, std::function<void()> onComplete = {});
    void characterSelect();
    void playPreIntro();
    void playIntro();

    const MapConfig _config;
    MapState _state;
    bool _isScreenReady = false;
    /// A sign index, AIRSHIP_SELECTED or NONE.
    int _currentPuzzle = NONE;
    std::string _avatar = "archie";
    int _lastCoinsEarned = 0;
    int _lastGemsEarned = 0;
    /// The signs' stars and comments, as the rules read them.
    std::vector<int> _signStars;
    std::vector<bool> _signLocked;
    double _signSpacing = 0;
    double _signScale = 1;
    std::optional<scene::Point> _swipeStart;

    display::PageAsset _story;
    display::PageAsset _ui;
    display::PageAsset _mapPage;
    app::SoundAsset _unlockSound;
    app::SoundAsset _resultNoteSound;
    app::SoundAsset _buttonDown;
    app::SoundAsset _buttonUp;
    app::SoundAsset _trainToot;
    std::vector<app::SoundAsset> _coinSounds;
    std::vector<app::SoundAsset> _gemSounds;
    std::vector<app::SoundAsset> _starSounds;
    std::vector<app::SoundAsset> _typingSounds;

    std::shared_ptr<scene::Quad> _touchArea;
    std::shared_ptr<display::ParallaxMap> _map;
    std::shared_ptr<MapControls> _controls;
    std::shared_ptr<controls::map::MapWizard> _wizard;
    std::shared_ptr<controls::map::StatBar> _statBar;
    scene::TweenPtr _statBarSlide;
    std::shared_ptr<controls::map::ModeList> _modeList;
    std::shared_ptr<controls::map::AvatarMenuIntro> _avatarMenu;
    std::shared_ptr<controls::map::Intro> _intro;
    bool _preIntroStarted = false;
    std::shared_ptr<controls::map::ResultFlash> _flash;
    std::shared_ptr<controls::map::CharacterDialogue> _dialogue;
    std::shared_ptr<scene::Quad> _fadeCover;
    scene::TweenPtr _fade;
    bool _fading = false;

    std::shared_ptr<display::Sprite> _puzzleArrow;
    std::vector<std::shared_ptr<controls::map::Mission>> _missions;
    std::vector<std::shared_ptr<controls::map::PuzzleSign>> _signs;
    std::shared_ptr<controls::map::MascotTinyField> _crowd;
    MapMotion _motion{*this};
    MapPieces _pieces{*this, _motion};
};

} // namespace views::map
