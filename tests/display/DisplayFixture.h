#pragma once

#include "display/App.h"
#include "support/graphics/GraphicsFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zintar::display {

/// The graphics fixture with the toolkit's application as its root, built and attached.
class DisplayFixture : public support::GraphicsFixture {
protected:
    DisplayFixture() : GraphicsFixture([] { return std::make_shared<App>(); }) { media.frame(); }

    App& app() { return static_cast<App&>(*engine.root()); }

    /// A picture file of stripes of 10 texels, one to a point.
    void putStripes(const std::string& path, const std::vector<scene::Colour>& colours, int side = 10) {
        host.files().put(path, support::pngOf(*support::stripes(colours, side)));
    }

    /// Runs both load passes over a sprite outside any screen.
    void load(LoadableSprite& sprite) {
        sprite.initializeLoaders(app().assetManager());
        app().assetManager().beginLoad();
        ASSERT_TRUE(media.runUntil([&] { return !sprite.needsLoading(); }, 5));
        sprite.loadingComplete();
    }

    /// Colours along a row of the stage.
    std::vector<scene::Colour> row(int y, std::initializer_list<int> xs) {
        const platform::Bitmap shot = media.screenshot();
        std::vector<scene::Colour> colours;
        for (const int x : xs) {
            const platform::Rgba pixel = shot.at(x, y);
            colours.push_back(pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
        return colours;
    }

    /// Runs frames until the asset manager has nothing left to load.
    void settle() {
        ASSERT_TRUE(media.runUntil([&] { return app().assetManager().allLoaded(); }, 5));
        media.frame();
    }
};

} // namespace zintar::display
