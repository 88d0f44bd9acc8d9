#pragma once

#include <map>
#include <memory>
#include <string_view>

namespace scene {
class TextureAtlas;
}

namespace mediators {

/// What the race flow asks of the lineup and results screen's mediator, which derives from this as well.
class GameCompleteFlow {
public:
    static constexpr std::string_view SCREEN_INTRO = "game_complete.screen_intro";
    static constexpr std::string_view SCREEN_COMPLETE = "game_complete.screen_complete";

    using Atlases = std::map<int, std::shared_ptr<scene::TextureAtlas>>;

    virtual ~GameCompleteFlow() = default;

    /// Each player's small character atlas; ignored once the carts exist.
    virtual void createCharacters(const Atlases& atlases) = 0;
    /// SCREEN_INTRO before a race, SCREEN_COMPLETE after it.
    virtual void setState(std::string_view state) = 0;
};

} // namespace mediators
