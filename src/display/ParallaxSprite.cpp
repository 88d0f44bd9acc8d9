/*
 * Places a layer inside a map that itself moves with the scroll, so the layer offsets just the
 * share of the scroll that its speed leaves out.
 */
#include "display/ParallaxSprite.h"

#include "display/ParallaxMap.h"

#include <cmath>

namespace zintar::display {

ParallaxSprite::ParallaxSprite(const ParallaxMap& parentMap, double xPosition, double yPosition, scene::NodePtr content)
    : baseX(xPosition), baseY(yPosition), _map(parentMap), _content(std::move(content)) {
    if (_content) {
        janitor().addChild(*this, own(_content));
    }
    setPosition(baseX, yForScroll(baseY));
}

void ParallaxSprite::setContentPivot(double x, double y) {
    if (_content) {
        _content->setPivot(x, y);
    }
}

void ParallaxSprite::setXPos(double scrollX) {
    // With a speed of 0.5 and a baseX of 0, a scroll of -100 gives 50, so the layer appears to
    // move by -50.
    const double place = baseX - (scrollX - baseX) * (1 - speed);
    if (motionX == 0) {
        setX(place);
        return;
    }
    const double contentWidth = _content ? _content->width() : 0;
    // With a view of 800 and content 200 wide the period is 1000: a place of 1050 wraps to 50 and
    // is set to -150, partly in from the left.
    const double wrapped = std::fmod(place + motionXTime * motionX, _map.parallaxWidth() + contentWidth);
    // A mirrored layer already extends to the left of its position.
    setX(scaleX() < 0 ? wrapped : wrapped - contentWidth);
}

void ParallaxSprite::setYPos(double scrollY) {
    setY(yForScroll(scrollY));
}

double ParallaxSprite::yForScroll(double scrollY) const {
    return _map.parallaxHeight() - baseY - (scrollY + baseY) * (1 - speed);
}

} // namespace zintar::display
