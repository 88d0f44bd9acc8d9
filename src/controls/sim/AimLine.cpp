/*
 * Draws a line as two textured quads, a body and a far end whose opacity falls to 0 at the tip.
 * The setters store their value and call layOut, which divides the length and rebuilds both quads
 * through setStrip, so render just draws what is ready.
 */
#include "controls/sim/AimLine.h"

#include "scene/Painter.h"

namespace controls::sim {

AimLine::AimLine(scene::TexturePtr texture, scene::Smoothing smoothing, double fadeOut)
    : _smoothing(smoothing), _fadeOut(fadeOut) {
    setTouchable(false);
    setTexture(std::move(texture));
}

void AimLine::setTexture(scene::TexturePtr texture) {
    _texture = std::move(texture);
    if (_texture) {
        _width = _texture->width();
        // setStrip divides by the height, so it must not be 0. Without a texture the earlier size
        // stays.
        _height = _texture->height() > 0 ? _texture->height() : 1;
    }
    layOut();
}

void AimLine::setLength(double length) {
    if (length != _length) {
        _length = length;
        layOut();
    }
}

void AimLine::setAnimTime(double phase) {
    if (phase != _phase) {
        _phase = phase;
        layOut();
    }
}

void AimLine::setFadeOut(double fadeOut) {
    _fadeOut = fadeOut;
    layOut();
}

void AimLine::layOut() {
    // Length 100 with a fade of 20 gives a gap of 20, a body from 20 to 80 and a fade from 80 to
    // 100. Length 30 has no room for that, so gap and fade take 15 each and the body is 0.
    if (2 * _fadeOut < _length) {
        _farFade = _fadeOut;
        _nearGap = _fadeOut;
        _body = _length - 2 * _fadeOut;
    } else {
        _farFade = _length / 2;
        _nearGap = _length / 2;
        _body = 0;
    }
    setStrip(_bodyStrip, _nearGap, _length - _farFade, 1);
    setStrip(_far, _length - _farFade, _length, 0);
}

void AimLine::setStrip(scene::QuadShape& strip, double from, double to, double farAlpha) const {
    // Distances run from the origin up the screen; texture coordinates wrap along the line.
    const double half = _width / 2;
    strip = scene::QuadShape::of({-half, -to, _width, to - from});
    // A falling phase moves the pattern outwards: with a height of 10, coordinate 1 lies 5 from
    // the origin at phase 0.5 and 7.5 at phase 0.25.
    strip.corners[0].texCoords = {0, _phase + to / _height};
    strip.corners[1].texCoords = {1, _phase + to / _height};
    strip.corners[2].texCoords = {0, _phase + from / _height};
    strip.corners[3].texCoords = {1, _phase + from / _height};
    strip.corners[0].alpha = farAlpha;
    strip.corners[1].alpha = farAlpha;
}

scene::Rect AimLine::boundsUnder(const scene::Matrix& matrix) const {
    // Covers the whole length, including the start that is not drawn.
    return scene::QuadShape::of({-_width / 2, -_length, _width, _length}).boundsUnder(matrix);
}

void AimLine::render(scene::Painter& painter) {
    if (!_texture || _length <= 0) {
        return;
    }
    if (_body > 0) {
        painter.drawQuad(_bodyStrip, _texture.get(), _smoothing);
    }
    painter.drawQuad(_far, _texture.get(), _smoothing);
}

} // namespace controls::sim
