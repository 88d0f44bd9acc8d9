// Each stop's horizon fills the stage at that stop, on every stage, and no other stop's horizon shows there.

#include "content/ShippedConfig.h"
#include "display/ParallaxDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

namespace {

using zintar::display::ParallaxDescription;
using zintar::display::ParallaxLayerDescription;

/// The stops' horizons as the map places them, with the widths that the baker gave their pictures.
struct MapDistanceContent : support::ShippedConfig {
    MapDistanceContent() : map(ParallaxDescription::read(app::Config::at("puzzle_mode.map.parallax"))) {
        std::ifstream atlas(baked("assets/texture_pages/map/4.xml"));
        const std::string xml{std::istreambuf_iterator<char>(atlas), {}};
        // A trimmed picture keeps its whole width as its frame's.
        const std::regex frame(
            R"re(name="(\w+)_distance" x="\d+" y="\d+" width="(\d+)"[^/]*?(?:frameWidth="(\d+)")?/>)re");
        for (auto match = std::sregex_iterator(xml.begin(), xml.end(), frame); match != std::sregex_iterator();
             ++match) {
            widths[(*match)[1]] = std::stod((*match)[(*match)[3].matched ? 3 : 2]);
        }
    }

    /// The horizon's left and right edges on a stage `stage` wide that the map has centred on the map point `center`.
    std::pair<double, double> onStage(const ParallaxLayerDescription& layer, double width, double stage,
                                      double center) const {
        const double scroll = std::clamp(stage / 2 - center, -map.maxX, 0.0);
        const double left = layer.x * (2 - layer.speed) + scroll * layer.speed;
        return {left, left + width};
    }

    ParallaxDescription map;
    std::map<std::string, double, std::less<>> widths;
};

TEST_F(MapDistanceContent, AtEveryStopOnEveryStageTheStopsOwnHorizonFillsTheViewAndNoOtherShows) {
    std::map<std::string, double, std::less<>> stops;
    for (const app::ConfigNode& group : app::Config::at("puzzle_mode.map.missions").items()) {
        if (group["id"].text() != "normal") {
            continue;
        }
        for (const app::ConfigNode& mission : group["missions"].items()) {
            stops[mission["image"].text().substr(std::string_view("stop_").size())] = mission["x"].number();
        }
    }
    ASSERT_EQ(stops.size(), 7);
    int horizons = 0;
    // The phone, the desktop and the tablet.
    for (const double stage : {390.0, 800.0, 1067.0}) {
        for (const ParallaxLayerDescription& layer : map.layers) {
            const auto name = layer.image.substr(0, layer.image.find("_distance"));
            if (name.size() == layer.image.size() || !widths.contains(name)) {
                continue;
            }
            ++horizons;
            for (const auto& [stop, center] : stops) {
                SCOPED_TRACE(layer.image + " at " + stop + " on a stage " + std::to_string(stage) + " wide");
                const auto [left, right] = onStage(layer, widths.at(name), stage, center);
                if (stop == name) {
                    EXPECT_LE(left, 0);
                    EXPECT_GE(right, stage);
                } else {
                    EXPECT_TRUE(right <= 0 || left >= stage) << left << " to " << right;
                }
            }
        }
    }
    EXPECT_EQ(horizons, 3 * 8) << "the seven stops' and the home village's";
}

} // namespace
