/*
 * Turns one configuration node into the description of a parallax map: its scroll range, its
 * texture pages and its layers in the order in which they are listed. Keys tested with has() keep
 * the struct's own default when absent, and most of the others in a layer name their default where
 * they are read.
 */
#include "display/ParallaxDescription.h"

namespace zintar::display {

namespace {

ParallaxLayerDescription readLayer(const config::ConfigNode& entry) {
    ParallaxLayerDescription layer;
    layer.mode = entry["mode"].integer(0);
    layer.x = entry["x"].number();
    layer.y = entry["y"].number();
    layer.speed = entry["speed"].number(1);
    layer.scaleX = entry["scaleX"].number(1);
    layer.scaleY = entry["scaleY"].number(1);
    // A container layer ends here: it has no picture, so the keys below, motionX among them, are
    // not read and keep their defaults.
    if (entry.has("container")) {
        layer.container = entry["container"].text();
        return layer;
    }
    layer.image = entry["image"].text();
    layer.tileX = entry["tileX"].integer(1);
    layer.tileY = entry["tileY"].integer(1);
    layer.loop = entry["loop"].boolean(false);
    layer.mirror = entry["mirror"].boolean(false);
    layer.motionX = entry["motionX"].number(0);
    if (entry.has("stretch")) {
        layer.stretch = entry["stretch"].text();
    }
    return layer;
}

} // namespace

ParallaxDescription ParallaxDescription::read(const config::ConfigNode& map) {
    ParallaxDescription description;
    description.maxX = map["max_x"].number();
    description.maxY = map["max_y"].number();
    description.pageCount = map["page_count"].integer();
    description.texturePath = map["texture_path"].text();
    if (map.has("page_from_y")) {
        description.pageFromY = map["page_from_y"].numbers();
    }
    if (map.has("page_modes")) {
        description.pageModes = map["page_modes"].integers();
    }
    if (map.has("background_color")) {
        description.backgroundColor = map["background_color"].color();
    }
    for (const config::ConfigNode& entry : map["data"].required().items()) {
        description.layers.push_back(readLayer(entry));
    }
    return description;
}

} // namespace zintar::display
