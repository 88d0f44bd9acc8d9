#pragma once

#include "controls/game/GameScreenComponent.h"
#include "display/AnimatableScreen.h"

#include <map>
#include <memory>
#include <vector>

namespace controls {
class CharacterTextureComponent;
class InputAreaComponent;
} // namespace controls

namespace views {

/// The race screen. It holds no game logic: it assembles the race-screen components, keeps their display objects in
/// numbered layers, and passes them its own life events and the model's changes that its mediator brings. It keeps the
/// race clock and a scheduler of its own that stands still while the race is paused, and times the countdown at the
/// start and the components' exit at the end.
class GameScreen : public display::AnimatableScreen, public controls::GameScreenHost {
public:
    static constexpr scene::EventType<> GAME_SCREEN_LOADED{"game_screen.loaded"};
    static constexpr scene::EventType<> GAME_SCREEN_ASSEMBLED{"game_screen.assembled"};
    static constexpr scene::EventType<> GAME_SCREEN_READY{"game_screen.ready"};

    using Players = controls::GameScreenComponent::Players;

    GameScreen();
    ~GameScreen() override;

    void dispose() override;

    // Called by the mediator.

    /// Before loading: every player's character atlases are requested here.
    void initCharacters(const Players& players);
    void reset(simulation::Sim& sim);
    void syncSim(simulation::Sim& sim);
    /// A negative time (no limit) shows 0.
    void updateTime(double seconds);
    /// Once per race; later calls do nothing.
    void onMainSimGameOver();
    void onAllGamesOver();
    void setPaused(bool paused);
    void onStatsChanged(const app::Standings& standings);
    /// The pieces slide in and the countdown runs.
    void animateComponentsIn();
    /// Seconds from animateComponentsIn to the assembly: no less than the configured delay, and no less than the
    /// longest entrance of a component.
    double assemblyDelay() const;
    scene::NodePtr getInputArea() const;
    scene::NodePtr getSwapArea() const;

    /// For the results screen: each player's small character atlas.
    std::map<int, AtlasPtr> getSmallCharacterTextureAtlases() const;

    /// The outer gap of a small board in landscape: a quarter of the room that the boards leave, or 1 without room.
    static double smallSimGap(double stageWidth, double simWidth, double margin);
    /// The room right of the local board's rail that no piece of the race covers at its top: up to the frame of the
    /// next board, or to the stage's edge. The options plate stands there during a race. Only once loaded.
    scene::Rect optionsPlateRoom() const;

    /// Components in assembly order.
    const std::vector<std::unique_ptr<controls::GameScreenComponent>>& components() const { return _components; }
    double timeSinceFinished() const { return _timeSinceFinished; }
    bool timerStarted() const { return _timerStarted; }

    // GameScreenHost
    const display::PageAsset& simTexturePage() const override { return _simTexturePage; }
    scene::Scheduler& gameJuggler() override { return *_gameJuggler; }
    display::Janitor& janitor() override { return Sprite::janitor(); }
    display::LoadableSprite& loader() override { return *this; }
    double time() const override { return _time; }
    bool isPaused() const override { return _isPaused; }
    controls::AnimationComponent& animationComponent() override { return *_animationComponent; }
    AtlasPtr getLargeCharacterTextureAtlas(int playerId) const override;
    AtlasPtr getSmallCharacterTextureAtlas(int playerId) const override;
    controls::BaseSimComponent* getSimComponent(int id) const override;
    controls::sim::SimControl* getSimControl(int id) const override;
    void addComponentChild(int zOrder, const scene::NodePtr& child) override;

    void update(double deltaTime) override;
    void render(scene::Painter& painter) override;

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void onShow() override;
    void onHide() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    void assemble();
    void addSimComponents();
    void addSim(controls::BaseSimComponent& component);
    template <class Component, class... Arguments>
    Component& add(Arguments&&... arguments);
    int zOrderOf(const scene::Node& child) const;
    template <class Hook, class... Arguments>
    void forEach(Hook hook, Arguments&&... arguments);
    void countdownComplete();

    display::PageAsset _simTexturePage;
    std::unique_ptr<scene::Scheduler> _gameJuggler;
    double _time = -1;
    bool _timerStarted = false;
    bool _isPaused = false;
    double _timeSinceFinished = -1;
    std::map<const scene::Node*, int> _childZOrder;
    std::map<int, controls::BaseSimComponent*> _simComponents;
    std::vector<std::unique_ptr<controls::GameScreenComponent>> _components;
    controls::InputAreaComponent* _inputAreaComponent = nullptr;
    controls::CharacterTextureComponent* _characterTextureComponent = nullptr;
    controls::AnimationComponent* _animationComponent = nullptr;
};

} // namespace views
