/*
 * Starts a game, loads the two map pages and lays a sky-coloured layer on top of the root for
 * controls to be tried on. Pages and sounds are requested through one helper that remembers them,
 * and the destructor gives them back. The game is the first member, so it is running before the
 * pages are requested and still there while the destructor body cleans up.
 */
#include "support/game/MapStage.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "display/App.h"
#include "scene/Engine.h"
#include "scene/Quad.h"

namespace support {

namespace {

constexpr scene::Colour SKY = 0x6EC6F5;

} // namespace

MapStage::MapStage(Device device, std::string config)
    : game(GameOptions{.device = device, .config = std::move(config)}) {
    const std::string path = app::Config::at("puzzle_mode.map.texture_path").text();
    story = {request("texturepage:" + path + "story.png"), path + "story.png"};
    ui = {request("texturepage:" + path + "ui.png"), path + "ui.png"};
    game.waitUntil([&] { return story && ui; }, "the map's pages");
    // The host's splash would cover the layer; the loading screen usually takes it down.
    app::Publisher::send(app::Publisher::LOADING_SPLASH_SCREEN_SHOWN);
    auto& root = *zintar::display::App::instance();
    _layer = std::make_shared<zintar::display::Sprite>();
    _layer->setTouchable(true);
    // The sky takes no touches itself, while the layer does, so controls placed on the layer can
    // be tapped.
    _layer->add<scene::Quad>(width(), height(), SKY)->setTouchable(false);
    root.addChild(_layer);
}

MapStage::~MapStage() {
    if (_layer) {
        _layer->dispose();
    }
    // An asset requested twice stands in the list twice, which gives one release for each request.
    for (const auto& asset : _held) {
        asset->release();
    }
}

double MapStage::width() const {
    return scene::Engine::current().stage().stageWidth();
}

double MapStage::height() const {
    return scene::Engine::current().stage().stageHeight();
}

// Compares with what the pages hand out by name, the story page first, so a texture found in both
// gets its story name.
std::string MapStage::nameOf(const scene::TexturePtr& texture) const {
    for (const zintar::display::PageAsset* page : {&story, &ui}) {
        for (const std::string& name : (*page)->names()) {
            if ((*page)->getTexture(name) == texture) {
                return name;
            }
        }
    }
    return {};
}

zintar::display::SoundAsset<> MapStage::sound(const std::string& key) {
    return load(app::Config::at("sounds")[key].text());
}

// Files are numbered from 1: a prefix of "pop" with a count of 2 loads "pop1.mp3" and "pop2.mp3".
// A count of 0 gives an empty list. Each file is waited for before the next is requested.
std::vector<zintar::display::SoundAsset<>> MapStage::sounds(const std::string& prefixKey, const std::string& countKey) {
    const app::ConfigNode group = app::Config::at("sounds");
    std::vector<zintar::display::SoundAsset<>> list;
    for (int n = 1; n <= group[countKey].integer(); ++n) {
        list.push_back(load(group[prefixKey].text() + std::to_string(n) + ".mp3"));
    }
    return list;
}

zintar::display::SoundAsset<> MapStage::load(const std::string& path) {
    zintar::display::SoundAsset<> asset{request("sound:" + path), "sound:" + path};
    game.waitUntil([&] { return static_cast<bool>(asset); }, path);
    return asset;
}

// Loading is set going at once, but the asset may not be ready on return; callers wait for it.
std::shared_ptr<zintar::assets::Asset> MapStage::request(const std::string& uri) {
    auto& manager = zintar::display::App::instance()->assetManager();
    auto asset = manager.requestAsset(uri);
    manager.beginLoad();
    _held.push_back(asset);
    return asset;
}

} // namespace support
