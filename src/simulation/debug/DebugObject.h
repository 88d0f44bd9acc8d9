#pragma once

#include "foundation/util/BitmapUtil.h"

namespace simulation {

/// A diagnostic shape in board units.
class DebugObject {
public:
    static constexpr double NO_LIFETIME = -1;

    virtual ~DebugObject() = default;

    virtual void update(double /*delta*/) {}
    virtual void draw(platform::Bitmap& bmpData) const = 0;

    /// Seconds. A shape without one lasts until its layer's next update.
    double lifetime = NO_LIFETIME;
};

/// A line one pixel wide; the colour is 0xAARRGGBB.
class DebugLine final : public DebugObject {
public:
    DebugLine(double x0, double y0, double x1, double y1, std::uint32_t colour)
        : _x0(x0), _y0(y0), _x1(x1), _y1(y1), _colour(colour) {}

    void draw(platform::Bitmap& bmpData) const override;

private:
    double _x0;
    double _y0;
    double _x1;
    double _y1;
    std::uint32_t _colour;
};

/// A filled disc; the colour is 0xAARRGGBB.
class DebugPoint final : public DebugObject {
public:
    DebugPoint(double x, double y, double radius, std::uint32_t colour)
        : _x(x), _y(y), _radius(radius), _colour(colour) {}

    void draw(platform::Bitmap& bmpData) const override;

private:
    double _x;
    double _y;
    double _radius;
    std::uint32_t _colour;
};

} // namespace simulation
