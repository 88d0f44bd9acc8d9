#pragma once

#include "scene/Node.h"
#include "scene/Texture.h"

namespace controls::sim {

/// One straight leg of an aim path: a textured strip from its origin along -y, whose pattern scrolls away from the
/// origin. The first points are left out, so that it starts clear of the cannon, and the far end fades out.
class AimLine : public scene::Node {
public:
    AimLine(scene::TexturePtr texture, scene::Smoothing smoothing, double fadeOut);

    void setLength(double length);
    /// The scroll phase, in texture heights.
    void setAnimTime(double phase);
    void setTexture(scene::TexturePtr texture);
    void setFadeOut(double fadeOut);

    double length() const { return _length; }
    double fadeOut() const { return _fadeOut; }
    /// The parts along the line: the left-out start, the body and the fading end.
    double nearGap() const { return _nearGap; }
    double body() const { return _body; }
    double farFade() const { return _farFade; }

    scene::Rect boundsUnder(const scene::Matrix& matrix) const override;
    void render(scene::Painter& painter) override;

private:
    void layOut();
    void setStrip(scene::QuadShape& strip, double from, double to, double farAlpha) const;

    scene::TexturePtr _texture;
    scene::Smoothing _smoothing;
    double _width = 0;
    double _height = 1;
    double _length = 0;
    double _fadeOut;
    double _phase = 0;
    double _nearGap = 0;
    double _body = 0;
    double _farFade = 0;
    scene::QuadShape _far;
    scene::QuadShape _bodyStrip;
};

} // namespace controls::sim
