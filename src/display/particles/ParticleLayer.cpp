/*
 * Draws a particle as a textured quad built around its own origin, then turned and moved into
 * place.
 */
#include "display/particles/ParticleLayer.h"

#include "scene/Painter.h"

#include <algorithm>

namespace zintar::display::particles {

ParticleLayer::ParticleLayer(bool linearFiltering)
    : _smoothing(linearFiltering ? scene::Smoothing::Bilinear : scene::Smoothing::None) {}

void ParticleLayer::setTexture(scene::TexturePtr texture, int nTextures) {
    _texture = std::move(texture);
    // With 4 columns each is 0.25 wide, so a particle whose texture is 2 samples from 0.5 to 0.75.
    // The count must be at least 1.
    _columnWidth = 1.0 / nTextures;
}

void ParticleLayer::dispose() {
    _texture.reset();
    Node::dispose();
}

// Reads _texture without a check, so the caller asks hasTexture() first.
void ParticleLayer::draw(scene::Painter& painter, const Particle& particle) const {
    const double sizeX = _texture->width() * _columnWidth * particle.scale;
    const double sizeY = _texture->height() * particle.scale;
    auto shape = scene::QuadShape::of({-sizeX / 2, -sizeY / 2, sizeX, sizeY}, particle.colour,
                                      std::clamp(particle.alpha, 0.0, 1.0));
    shape.setTexRect({particle.texture * _columnWidth, 0, _columnWidth, 1});

    scene::Matrix place = particle.rotation == 0 ? scene::Matrix{} : scene::Matrix::rotation(particle.rotation);
    place.tx = particle.x;
    place.ty = particle.y;
    painter.drawQuad(shape, _texture.get(), _smoothing, place);
}

} // namespace zintar::display::particles
