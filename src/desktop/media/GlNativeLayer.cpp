/*
 * Pictures live as long as the handles that show returns, since the layer itself keeps only weak
 * references. Drawing first drops the expired ones, then puts the rest over the frame in the order
 * they were shown, within one overlay pass.
 */
#include "desktop/media/GlNativeLayer.h"

#include "desktop/media/GlGpu.h"
#include "desktop/media/TextBoxPicture.h"

#include <algorithm>

namespace desktop {

GlNativeLayer::Handle GlNativeLayer::show(platform::NativePicture picture) {
    auto item = std::make_shared<Item>(Item{std::move(picture)});
    _items.push_back(item);
    return item;
}

GlNativeLayer::Handle GlNativeLayer::show(const platform::NativeTextBox& box) {
    return show(platform::NativePicture{.bitmap = std::make_shared<platform::Bitmap>(drawTextBox(box)),
                                        .width = static_cast<double>(box.width),
                                        .height = static_cast<double>(box.height)});
}

void GlNativeLayer::draw(platform::PixelSize screen) {
    std::erase_if(_items, [](const auto& item) { return item.expired(); });
    // Starting the pass for nothing would clear the screen in a frame that has not drawn it.
    if (_items.empty()) {
        return;
    }
    const platform::PixelSize pixels = _gpu.beginOverlayPass();
    for (const auto& item : _items) {
        draw(*item.lock(), static_cast<double>(pixels.width) / screen.width,
             static_cast<double>(pixels.height) / screen.height);
    }
    _gpu.endPass();
}

void GlNativeLayer::draw(Item& item, double scaleX, double scaleY) {
    const platform::NativePicture& picture = item.picture;
    // The item keeps its bitmap, from which a texture lost with its context is made again.
    if (!item.texture || item.texture->lost()) {
        item.texture = _gpu.createTexture(*picture.bitmap, true);
    }

    std::vector<platform::GpuVertex> vertices;
    const double tile = picture.tileWidth > 0 ? picture.tileWidth : picture.width;
    // A width of 250 with tiles of 100 gives quads of 100, 100 and 50, the last ending at texture
    // coordinate 0.5. Tiles beyond MAX_QUADS are left out, as the index buffer reaches no further.
    for (double left = 0; left < picture.width && vertices.size() < 4 * platform::GpuDraw::MAX_QUADS; left += tile) {
        const double right = std::min(left + tile, picture.width);
        // Top left, top right, bottom left, bottom right: the corner order that the pipeline's
        // indices expect.
        for (const double v : {0.0, 1.0}) {
            for (const double x : {left, right}) {
                vertices.push_back({static_cast<float>((picture.x + x) * scaleX),
                                    static_cast<float>((picture.y + v * picture.height) * scaleY),
                                    static_cast<float>((x - left) / tile), static_cast<float>(v),
                                    platform::Rgba::of(0xFFFFFF), 0});
            }
        }
    }
    const platform::GpuTextureSlot slot{item.texture.get()};
    _gpu.draw({.vertices = vertices, .textures = {&slot, 1}});
}

} // namespace desktop
