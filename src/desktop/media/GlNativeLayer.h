#pragma once

#include "platform/Gpu.h"
#include "platform/NativeLayer.h"

#include <vector>

namespace desktop {

class GlGpu;

/// The native layer, drawn straight on the GPU so that it works without a scene, or with a broken one.
class GlNativeLayer final : public platform::NativeLayer {
public:
    explicit GlNativeLayer(GlGpu& gpu) : _gpu(gpu) {}

    Handle show(platform::NativePicture picture) override;
    Handle show(const platform::NativeTextBox& box) override;

    /// Draws over the frame so far; `screen` is its size in screen units.
    void draw(platform::PixelSize screen);

private:
    struct Item {
        platform::NativePicture picture;
        std::unique_ptr<platform::GpuTexture> texture;
    };

    void draw(Item& item, double scaleX, double scaleY);

    GlGpu& _gpu;
    std::vector<std::weak_ptr<Item>> _items;
};

} // namespace desktop
