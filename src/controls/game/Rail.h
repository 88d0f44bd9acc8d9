#pragma once

#include "display/Image.h"
#include "display/Sprite.h"

#include <array>
#include <memory>

namespace controls {

/// A rail beside a board: a strip of tiles that slides to show the rail rolling as the board shifts.
class Rail : public display::Sprite {
public:
    static constexpr int TILE_COUNT = 4;

    /// `speed` is in points per second.
    Rail(const scene::TexturePtr& texture, double speed);

    /// Adds to the distance still to roll.
    void move(double distance) { _target += distance; }
    virtual void update(double deltaTime);
    /// Stands at a position at once.
    virtual void reset(double position = 0);
    void resetTextures(const scene::TexturePtr& texture);

    /// The tiles' offset, from minus one period to 0.
    double position() const { return _strip->y(); }
    /// Where it has rolled to, and where it is bound.
    double current() const { return _current; }
    double target() const { return _target; }
    bool isMoving() const { return _isMoving; }
    double period() const { return _period; }

    double speed;

private:
    std::shared_ptr<display::Sprite> _strip;
    std::array<std::shared_ptr<display::Image>, TILE_COUNT> _tiles{};
    double _period;
    double _target = 0;
    double _current = 0;
    bool _isMoving = false;
};

} // namespace controls
