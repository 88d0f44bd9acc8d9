#pragma once

#include "controls/game/GameScreenComponent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zintar::display {
class DynamicTexturePage;
}

namespace models {
class PlayerLoadout;
}

namespace controls {

/// Composes, for every racer, the atlases that their figure, mascot, small board and small cannon are drawn from: a
/// large one for each large board's racer and a small one for everybody. The pages load with the race screen and go
/// with it. It stands first among the components, so its atlases are there for every other one's onLoadComplete.
class CharacterTextureComponent : public GameScreenComponent {
public:
    using AtlasMap = std::map<int, GameScreenHost::AtlasPtr>;

    static constexpr const char* FOLDER = "assets/texture_pages/";
    /// The profile bars of the local player, whose folder comes after the four rivals'.
    static constexpr int LOCAL_PROFILE = 4;
    static constexpr int FIRST_RIVAL_ID = 1002;

    explicit CharacterTextureComponent(GameScreenHost& gameScreen);

    /// Each id once, in the order asked; before initCharacters.
    void requestLargeTextures(int playerId);
    void requestSmallTextures(int playerId);

    void initCharacters(const Players& players) override;
    void onLoadComplete() override;
    void dispose() override;

    const AtlasMap& getLargeTextureAtlases() const { return _largeTextureAtlases; }
    const AtlasMap& getSmallTextureAtlases() const { return _smallTextureAtlases; }
    /// None for an id without one.
    GameScreenHost::AtlasPtr getLargeTextureAtlas(int playerId) const;
    GameScreenHost::AtlasPtr getSmallTextureAtlas(int playerId) const;

    // The pages that the atlases are composed from: the template first, then the items' pages in order.

    static std::string largeTemplate();
    static std::vector<std::string> largePages(const models::PlayerLoadout& loadout);
    static std::string smallTemplate();
    static std::vector<std::string> smallPages(int playerId, const models::PlayerLoadout& loadout);

private:
    using PageMap = std::map<int, std::shared_ptr<display::DynamicTexturePage>>;

    static void collect(const PageMap& pages, AtlasMap& atlases);

    std::vector<int> _largeTexturesToLoad;
    std::vector<int> _smallTexturesToLoad;
    PageMap _largeCharacterTextures;
    PageMap _smallCharacterTextures;
    AtlasMap _largeTextureAtlases;
    AtlasMap _smallTextureAtlases;
};

} // namespace controls
