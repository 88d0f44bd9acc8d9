#pragma once

#include "display/Sprite.h"

namespace zintar::display {

class ParallaxMap;

/// One layer of a parallax map, which places itself from the map's scroll.
class ParallaxSprite : public Sprite {
public:
    /// The layer takes the content over. A container layer has none.
    ParallaxSprite(const ParallaxMap& parentMap, double xPosition, double yPosition, scene::NodePtr content = nullptr);

    void setContentPivot(double x, double y);

    // The setters take the map's scroll in map units; the getters answer where that has put the layer.
    virtual void setXPos(double scrollX);
    virtual void setYPos(double scrollY);
    virtual double xPos() const { return x(); }
    virtual double yPos() const { return y(); }

    double speed = 1;
    double motionX = 0;
    /// Seconds of its own motion so far.
    double motionXTime = 0;
    double baseX;
    double baseY;

protected:
    scene::Node& content() const { return *_content; }
    double yForScroll(double scrollY) const;

private:
    const ParallaxMap& _map;
    scene::NodePtr _content;
};

} // namespace zintar::display
