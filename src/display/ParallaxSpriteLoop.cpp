#include "display/ParallaxSpriteLoop.h"

#include <cmath>

namespace zintar::display {

ParallaxSpriteLoop::ParallaxSpriteLoop(const ParallaxMap& parentMap, double xPosition, double yPosition,
                                       const std::shared_ptr<TiledImage>& tiledContent, bool isMirrored)
    : ParallaxSprite(parentMap, xPosition, yPosition, tiledContent),
      _tileWidth(tiledContent->segmentWidth() * (isMirrored ? 2 : 1)) {
    // In a loop it is the content that moves up and down, not the layer.
    setY(0);
    setXPos(baseX);
    setYPos(baseY);
}

void ParallaxSpriteLoop::setXPos(double scrollX) {
    _loopX = scrollX * speed + baseX + motionXTime * motionX;
    content().setX(std::fmod(_loopX, _tileWidth) - _tileWidth);
    setX(-scrollX);
}

void ParallaxSpriteLoop::setYPos(double scrollY) {
    content().setY(yForScroll(scrollY));
}

} // namespace zintar::display
