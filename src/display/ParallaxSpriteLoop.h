#pragma once

#include "display/ParallaxSprite.h"
#include "display/TiledImage.h"

namespace zintar::display {

/// A layer that repeats endlessly along x. It stays fixed against the view while its row of tiles slides within one
/// period.
class ParallaxSpriteLoop : public ParallaxSprite {
public:
    ParallaxSpriteLoop(const ParallaxMap& parentMap, double xPosition, double yPosition,
                       const std::shared_ptr<TiledImage>& tiledContent, bool isMirrored);

    void setXPos(double scrollX) final;
    void setYPos(double scrollY) final;
    double xPos() const final { return _loopX; }
    double yPos() const final { return content().y(); }

private:
    double _tileWidth;
    double _loopX = 0;
};

} // namespace zintar::display
