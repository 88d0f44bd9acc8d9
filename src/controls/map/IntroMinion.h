#pragma once

#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/Sprite.h"

namespace controls::map {

/// One of the Baron's Rivets: it climbs out of its box, grabs a plimbo and pulls it down inside.
class IntroMinion : public zintar::display::Sprite {
public:
    /// `minion` is the prefix of its two pictures ("minion_1_"); `mascot` a picture of the page.
    IntroMinion(const zintar::display::PageAsset& page, std::string minion, const std::string& mascot,
                double delay = 0.2);

    void start();
    /// From first move to last: 4 + 4d/3 seconds.
    double duration() const { return 4 + 4 * _delay / 3; }

private:
    void step(std::size_t index);
    void follow();

    zintar::display::PageAsset _page;
    std::string _minion;
    double _delay;
    std::shared_ptr<zintar::display::Image> _figure;
    std::shared_ptr<zintar::display::Image> _firstBox;
    std::shared_ptr<zintar::display::Image> _mascot;
    std::shared_ptr<zintar::display::Image> _secondBox;
    scene::TweenPtr _tween;
};

} // namespace controls::map
