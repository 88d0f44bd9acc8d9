#pragma once

#include "controls/RayRing.h"

#include <vector>

namespace controls {

/// A ring of faint rays of random sizes, each turning at its own pace.
class RayBurstRandom : public RayRing {
public:
    /// The rays take the textures in turn; there must be at least one.
    explicit RayBurstRandom(const std::vector<scene::TexturePtr>& textures, int count = 20);

    /// Turns until it is stopped, whatever the duration.
    void trigger(double duration = DEFAULT_DURATION) override;
    void stop() override;

private:
    std::vector<std::shared_ptr<display::Image>> _images;
};

} // namespace controls
