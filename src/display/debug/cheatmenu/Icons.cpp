/*
 * Computes icon bitmaps from signed distances to simple shapes, with smooth edges, and shares the
 * resulting textures through a cache that does not keep them alive.
 */
#include "display/debug/cheatmenu/Icons.h"

#include "scene/QuadShape.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zintar::display::debug::cheatmenu {

namespace {

constexpr int TEXELS_PER_POINT = 2;
constexpr int TEXELS = ICON_SIZE * TEXELS_PER_POINT;

// Each answers how far a point lies inside a shape, in a square from -1 to 1.

double insideArrow(double x, double y) {
    // The left side lies at x = -0.6 and the tip at x = 0.8. The factors 0.5 and 0.87 form a
    // nearly unit normal, so the slanted sides measure true distance.
    return std::min(x + 0.6, (0.8 - x) * 0.5 - std::abs(y) * 0.87);
}

double insideRing(double x, double y) {
    // The band runs from radius 0.7 to 0.9.
    return 0.1 - std::abs(std::hypot(x, y) - 0.8);
}

double inside(Icon icon, double x, double y) {
    switch (icon) {
    case Icon::Left:
        return insideArrow(-x, y);
    case Icon::Right:
        return insideArrow(x, y);
    case Icon::Submenu:
        // Cutting away the same arrow moved 0.55 to the left leaves a chevron.
        return std::min(insideArrow(x, y), -insideArrow(x + 0.55, y));
    case Icon::Untoggle:
        return insideRing(x, y);
    case Icon::Toggle:
        break;
    }
    return std::max(insideRing(x, y), 0.5 - std::hypot(x, y));
}

scene::TexturePtr draw(Icon icon) {
    constexpr double RADIUS = TEXELS / 2.0;
    const auto bitmap = std::make_shared<platform::Bitmap>(TEXELS, TEXELS, platform::Rgba{}, TEXELS_PER_POINT);
    for (int y = 0; y < TEXELS; ++y) {
        for (int x = 0; x < TEXELS; ++x) {
            // Texel centres are sampled: with 32 texels, x = 0 maps to -0.96875. The last factor
            // turns the depth back into texels.
            const double depth = inside(icon, (x + 0.5) / RADIUS - 1, (y + 0.5) / RADIUS - 1) * RADIUS;
            // The edge fades over one texel: depth 0 gives coverage 0.5, hence alpha 127.
            const double coverage = std::clamp(depth + 0.5, 0.0, 1.0);
            bitmap->at(x, y) = platform::Rgba::of(scene::WHITE, static_cast<std::uint8_t>(coverage * 255));
        }
    }
    return scene::Texture::fromBitmap(bitmap, {.keepPixels = true});
}

} // namespace

scene::TexturePtr iconTexture(Icon icon) {
    static std::map<Icon, std::weak_ptr<scene::Texture>> drawn;
    scene::TexturePtr texture = drawn[icon].lock();
    if (!texture) {
        // The local pointer holds the new texture, which the weak entry alone would let go at
        // once.
        drawn[icon] = texture = draw(icon);
    }
    return texture;
}

} // namespace zintar::display::debug::cheatmenu
