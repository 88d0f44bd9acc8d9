#pragma once

#include "display/Alias.h"
#include "display/AssetRef.h"
#include "display/Janitor.h"
#include "scene/Scheduler.h"

#include <map>
#include <memory>

namespace scene {
class TextureAtlas;
}

namespace zintar::display {
class LoadableSprite;
}

namespace controls::sim {
class SimControl;
}

namespace controls {

class AnimationComponent;
class BaseSimComponent;

/// What the race screen offers to its components. The screen lives in a higher layer, so the components see it
/// through this interface.
class GameScreenHost {
public:
    // The layers, bottom to top. A display child that was not added through addComponentChild counts as layer 0.
    static constexpr int Z_ORDER_SMALL_SIM = 10;
    static constexpr int Z_ORDER_INPUT = 20;
    static constexpr int Z_ORDER_TRANSFER_REAR = 30;
    static constexpr int Z_ORDER_RAILS = 40;
    static constexpr int Z_ORDER_HEIGHT_LINES = 50;
    static constexpr int Z_ORDER_CANNON_REAR = 60;
    static constexpr int Z_ORDER_LARGE_SIM = 70;
    static constexpr int Z_ORDER_HEIGHT_FLAGS = 75;
    static constexpr int Z_ORDER_CANNON_FORE = 80;
    static constexpr int Z_ORDER_HEIGHT_BAR = 90;
    static constexpr int Z_ORDER_HEIGHT_PROFILES = 100;
    static constexpr int Z_ORDER_CHARACTER_REAR = 110;
    static constexpr int Z_ORDER_CHARACTER_FORE = 120;
    static constexpr int Z_ORDER_CLOCK = 130;
    static constexpr int Z_ORDER_TRANSFER_FORE = 140;
    static constexpr int Z_ORDER_ARROWS = 150;
    static constexpr int Z_ORDER_RANK_NUMBER_SMALL = 160;
    static constexpr int Z_ORDER_RANK_NUMBER_LARGE = 170;
    static constexpr int Z_ORDER_POPUP = 180;

    /// The local player's board.
    static constexpr int MAIN_SIM_ID = 1001;

    using AtlasPtr = std::shared_ptr<scene::TextureAtlas>;

    virtual ~GameScreenHost() = default;

    /// The board texture page; loaded from the screen's onLoadComplete on.
    virtual const display::PageAsset& simTexturePage() const = 0;
    /// Stops while the race is paused; the application's scheduler does not.
    virtual scene::Scheduler& gameJuggler() = 0;
    /// Shared by every component, and cleaned up with the screen.
    virtual display::Janitor& janitor() = 0;
    /// The screen itself, for requests of assets in onLoaderInitialized.
    virtual display::LoadableSprite& loader() = 0;

    /// Seconds left on the race clock, never below 0 once set.
    virtual double time() const = 0;
    virtual bool isPaused() const = 0;
    virtual AnimationComponent& animationComponent() = 0;

    /// Valid from the character-texture component's onLoadComplete on; none for an id that was not requested.
    virtual AtlasPtr getLargeCharacterTextureAtlas(int playerId) const = 0;
    virtual AtlasPtr getSmallCharacterTextureAtlas(int playerId) const = 0;

    /// None for an id without a board (in portrait every id but 1001).
    virtual BaseSimComponent* getSimComponent(int id) const = 0;
    virtual sim::SimControl* getSimControl(int id) const = 0;

    /// Puts a display object on the screen in a numbered layer, above the lower layers and above earlier children of
    /// the same one.
    virtual void addComponentChild(int zOrder, const scene::NodePtr& child) = 0;
};

} // namespace controls
