#pragma once

#include "controls/game/GameScreenHost.h"
#include "display/LoadableSprite.h"
#include "models/Player.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A race screen with no components of its own: it owns what components make, lays their children out by layer and
/// hands out the atlases that a test gives it.
class FakeGameScreen : public controls::GameScreenHost {
public:
    FakeGameScreen();
    ~FakeGameScreen() override;

    const display::PageAsset& simTexturePage() const override { return boardPage; }
    scene::Scheduler& gameJuggler() override { return scheduler; }
    display::Janitor& janitor() override { return root->janitor(); }
    display::LoadableSprite& loader() override { return *root; }
    double time() const override { return 0; }
    bool isPaused() const override { return false; }
    controls::AnimationComponent& animationComponent() override;
    AtlasPtr getLargeCharacterTextureAtlas(int playerId) const override;
    AtlasPtr getSmallCharacterTextureAtlas(int playerId) const override;
    controls::BaseSimComponent* getSimComponent(int /*id*/) const override { return nullptr; }
    controls::sim::SimControl* getSimControl(int /*id*/) const override { return nullptr; }
    void addComponentChild(int zOrder, const scene::NodePtr& child) override;

    std::shared_ptr<display::LoadableSprite> root = std::make_shared<display::LoadableSprite>();
    display::PageAsset boardPage;
    scene::Scheduler scheduler;
    std::map<int, AtlasPtr> largeAtlases;
    std::map<int, AtlasPtr> smallAtlases;
    std::vector<std::pair<int, scene::NodePtr>> layered;
};

/// A racer wearing one of the shipped looks, such as "archie" or "baron", with a cannon.
std::unique_ptr<models::Player> makeRacer(int id, const std::string& look, const std::string& cannon = "brass_cannon");

} // namespace support
