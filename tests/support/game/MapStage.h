#pragma once

#include "display/AssetRef.h"
#include "display/Sprite.h"
#include "support/game/GameDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

/// The real game with the map's two pages and its sounds loaded, and a layer over everything for a control to be tried
/// on. The sky behind it is the map's, so that pictures are seen as they will be.
class MapStage {
public:
    /// `config` is merged over the shipped configuration.
    explicit MapStage(Device device = Device::Desktop, std::string config = {});
    ~MapStage();

    GameDriver game;
    zintar::display::PageAsset story;
    zintar::display::PageAsset ui;

    zintar::display::Sprite& layer() { return *_layer; }
    double width() const;
    double height() const;
    bool portrait() const { return width() < height(); }

    /// A loaded sound of the configuration's `sounds` group, by key; or `prefix` 1..count for a list.
    zintar::display::SoundAsset<> sound(const std::string& key);
    std::vector<zintar::display::SoundAsset<>> sounds(const std::string& prefixKey, const std::string& countKey);

    /// The region's name in either page, or "".
    std::string nameOf(const scene::TexturePtr& texture) const;

    void run(double seconds) { game.run(seconds); }
    /// Saves `map-<name>-<device>.png` when PLIMBO_SCREENSHOTS names a folder.
    void snap(const std::string& name) { game.snap("map-" + name); }

private:
    zintar::display::SoundAsset<> load(const std::string& path);
    std::shared_ptr<zintar::assets::Asset> request(const std::string& uri);

    std::shared_ptr<zintar::display::Sprite> _layer;
    std::vector<std::shared_ptr<zintar::assets::Asset>> _held;
};

} // namespace support
