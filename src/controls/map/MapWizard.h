#pragma once

#include "controls/ButtonSounds.h"
#include "controls/PushButton.h"
#include "controls/map/AbilityHelp.h"
#include "controls/map/AbilityMenu.h"
#include "controls/map/MascotHelp.h"
#include "controls/map/MascotMenu.h"
#include "display/controls/MirrorWindow.h"
#include "display/controls/Window.h"

#include <functional>
#include <string_view>

namespace controls::map {

/// The panel that slides up over the map once a sign is picked: a plimbo to ride along, then a set of abilities,
/// each with a help page. It only reports the choices; the map decides what they lead to.
class MapWizard : public zintar::display::Sprite {
public:
    static constexpr std::string_view STEP_MASCOT_MENU = "step.mascot_menu";
    static constexpr std::string_view STEP_MASCOT_HELP = "step.mascot_help";
    static constexpr std::string_view STEP_ABILITY_MENU = "step.ability_menu";
    static constexpr std::string_view STEP_ABILITY_HELP = "step.ability_help";
    /// Not a page: the moment the panel starts to slide in, for tutorial hooks.
    static constexpr std::string_view STEP_ANIMATING_IN = "step.animating_in";

    /// Bubbles when the back button closes the panel.
    static constexpr scene::EventType<> CLOSING{"map_wizard.closing"};

    /// `page` is the map's interface page. Built hidden; the map parks it below the stage.
    MapWizard(const zintar::display::PageAsset& page, zintar::display::SoundAsset<> buttonDownSound,
              zintar::display::SoundAsset<> buttonUpSound);

    /// Opens on the mascot menu when there is a choice of mascots, else on the ability menu, and opens every set.
    void reset();
    void animateIn();
    void animateOut();
    bool isHiding() const;
    /// The callback runs whenever that step is entered, until the next reset.
    void setupTutorial(std::string_view step, std::function<void()> callback);
    void update(double deltaTime) { _mascotMenu->update(deltaTime); }
    void updateMascotLocks(int starsTotal, int starsEarned) { _mascotMenu->updateMascotLocks(starsTotal, starsEarned); }
    void updateAbilityLocks(const std::vector<bool>& locked) { _abilityMenu->updateLocks(locked); }
    /// -1, or any id without a card, picks the first card.
    void selectMascot(int id) { _mascotMenu->selectMascot(id); }
    int mascotCount() const { return _mascotMenu->mascotCount(); }
    const std::optional<std::string>& unlockedMascot() const { return _mascotMenu->unlockedMascot(); }

    const std::string& step() const { return _step; }
    MascotMenu& mascotMenu() const { return *_mascotMenu; }
    AbilityMenu& abilityMenu() const { return *_abilityMenu; }
    PushButton& backButton() const { return *_back; }
    PushButton& helpButton() const { return *_help; }
    const std::string& title() const { return _title->text(); }
    /// The framed panel, in stage points: what the wizard's own questions stand inside.
    scene::Rect panelBounds() const { return _panel->getBounds(nullptr); }

private:
    void enter(std::string_view step);
    void close();
    void onBack();
    void onHelp();
    void runHook(std::string_view step);

    std::string _step;
    std::string _hookStep;
    std::function<void()> _hookCallback;
    std::function<void()> _backAction;
    std::function<void()> _helpAction;
    /// Where the running or last slide goes, which stays readable once it is over.
    double _targetY = 0;
    double _panelHeight = 0;

    std::shared_ptr<zintar::display::controls::MirrorWindow> _panel;
    std::shared_ptr<zintar::display::controls::Window> _titleBar;
    std::shared_ptr<zintar::display::TextField> _title;
    std::shared_ptr<MascotMenu> _mascotMenu;
    std::shared_ptr<MascotHelp> _mascotHelp;
    std::shared_ptr<AbilityMenu> _abilityMenu;
    std::shared_ptr<AbilityHelp> _abilityHelp;
    std::shared_ptr<PushButton> _back;
    std::shared_ptr<PushButton> _help;
    scene::TweenPtr _slide;
};

} // namespace controls::map
