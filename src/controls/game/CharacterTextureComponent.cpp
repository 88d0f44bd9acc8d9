/*
 * Turns requests for player ids into composed texture pages, and the loaded pages into atlases.
 * The two request methods only fill id lists; initCharacters then makes a page for each listed
 * player who is in the race, and onLoadComplete copies the finished atlases into the maps that the
 * getters read. A request therefore has to come before initCharacters, and a getter answers null
 * until onLoadComplete has run and again after dispose.
 */
#include "controls/game/CharacterTextureComponent.h"

#include "app/Config.h"
#include "display/DynamicTexturePage.h"
#include "models/Player.h"
#include "models/PlayerLoadout.h"

#include <algorithm>

namespace controls {

namespace {

/// The slots of a figure and its mascot, in the order in which their pages are composed.
constexpr const char* FIGURE_SLOTS[] = {"arms", "face", "hair", "torso", "accessories", "mascot"};

void addOnce(std::vector<int>& ids, int playerId) {
    if (std::ranges::find(ids, playerId) == ids.end()) {
        ids.push_back(playerId);
    }
}

bool contains(const std::vector<int>& ids, int playerId) {
    return std::ranges::find(ids, playerId) != ids.end();
}

// An empty slot adds no page, so the result can be shorter than the slot list. An item named "x"
// in the hair slot gives the folder followed by "x/hair.png".
void addFigurePages(std::vector<std::string>& pages, const models::PlayerLoadout& loadout, const std::string& folder) {
    for (const char* slot : FIGURE_SLOTS) {
        if (const models::Item* item = loadout.getItem(slot)) {
            pages.push_back(folder + item->name + "/" + slot + ".png");
        }
    }
}

} // namespace

CharacterTextureComponent::CharacterTextureComponent(GameScreenHost& gameScreen) : GameScreenComponent(gameScreen) {}

void CharacterTextureComponent::requestLargeTextures(int playerId) {
    addOnce(_largeTexturesToLoad, playerId);
}

void CharacterTextureComponent::requestSmallTextures(int playerId) {
    addOnce(_smallTexturesToLoad, playerId);
}

std::string CharacterTextureComponent::largeTemplate() {
    return std::string(FOLDER) + "character_large.png";
}

std::string CharacterTextureComponent::smallTemplate() {
    return std::string(FOLDER) + "character_mini.png";
}

std::vector<std::string> CharacterTextureComponent::largePages(const models::PlayerLoadout& loadout) {
    std::vector<std::string> pages;
    addFigurePages(pages, loadout, std::string(FOLDER) + "items/");
    return pages;
}

std::vector<std::string> CharacterTextureComponent::smallPages(int playerId, const models::PlayerLoadout& loadout) {
    const std::string items = std::string(FOLDER) + "items_mini/";
    std::vector<std::string> pages;
    // The cannon is not a figure slot, so it is added by hand, and only to the small pages.
    if (const models::Item* cannon = loadout.cannon()) {
        pages.push_back(items + cannon->name + "/cannon.png");
    }
    // Rival ids count up from 1002 and their folders from 0, so 1002 gives 0 and 1005 gives 3. The
    // local id 1001 would give -1 and so takes its own folder, 4.
    const int profile = playerId == GameScreenHost::MAIN_SIM_ID ? LOCAL_PROFILE : playerId - FIRST_RIVAL_ID;
    pages.push_back(std::string(FOLDER) + "profile/" + std::to_string(profile) + "/profile_bar.png");
    pages.push_back(std::string(FOLDER) + "bubbles/mini/bubbles.png");
    addFigurePages(pages, loadout, items);
    return pages;
}

void CharacterTextureComponent::initCharacters(const Players& players) {
    // Dispose empties the page maps, so without this check a later call would try to make the
    // requested pages again.
    if (disposed()) {
        return;
    }
    const bool keepPictures = app::Config::at("graphics.handle_lost_context").boolean();
    for (const models::Player* player : players) {
        const int id = player->id();
        // An id that already has a page keeps it, so a repeated call makes nothing twice.
        if (contains(_largeTexturesToLoad, id) && !_largeCharacterTextures.contains(id)) {
            _largeCharacterTextures[id] =
                make<display::DynamicTexturePage>(largeTemplate(), largePages(player->loadout()), keepPictures);
        }
        if (contains(_smallTexturesToLoad, id) && !_smallCharacterTextures.contains(id)) {
            _smallCharacterTextures[id] =
                make<display::DynamicTexturePage>(smallTemplate(), smallPages(id, player->loadout()), keepPictures);
        }
    }
}

// A page without an atlas gets no entry, so its id looks the same to the getters as one never
// requested.
void CharacterTextureComponent::collect(const PageMap& pages, AtlasMap& atlases) {
    for (const auto& [id, page] : pages) {
        if (page->getTextureAtlas()) {
            atlases[id] = page->getTextureAtlas();
        }
    }
}

void CharacterTextureComponent::onLoadComplete() {
    collect(_largeCharacterTextures, _largeTextureAtlases);
    collect(_smallCharacterTextures, _smallTextureAtlases);
}

// The lookup adds no entry for an unknown id. The caller shares ownership, so an atlas still held
// outlives the clearing of the maps.
GameScreenHost::AtlasPtr CharacterTextureComponent::getLargeTextureAtlas(int playerId) const {
    const auto found = _largeTextureAtlases.find(playerId);
    return found == _largeTextureAtlases.end() ? nullptr : found->second;
}

GameScreenHost::AtlasPtr CharacterTextureComponent::getSmallTextureAtlas(int playerId) const {
    const auto found = _smallTextureAtlases.find(playerId);
    return found == _smallTextureAtlases.end() ? nullptr : found->second;
}

void CharacterTextureComponent::dispose() {
    // The pages themselves belong to the screen's table and go with it.
    _largeTextureAtlases.clear();
    _smallTextureAtlases.clear();
    _largeCharacterTextures.clear();
    _smallCharacterTextures.clear();
    // This makes disposed() true. A second call only clears empty maps again.
    GameScreenComponent::dispose();
}

} // namespace controls
