#pragma once

#include "display/Alias.h"
#include "display/particles/Particle.h"
#include "scene/Node.h"
#include "scene/Texture.h"

namespace zintar::display::particles {

/// The half of a ParticleGroup that does not depend on the particle class: how one particle is drawn. It has no
/// extent, so it neither takes touches nor sizes its parent.
class ParticleLayer : public scene::Node {
public:
    /// Splits the texture into `nTextures` columns, among which each particle chooses. Without one nothing is drawn.
    void setTexture(scene::TexturePtr texture, int nTextures = 1);

    void dispose() override;

protected:
    explicit ParticleLayer(bool linearFiltering);

    bool hasTexture() const { return _texture != nullptr; }
    void draw(scene::Painter& painter, const Particle& particle) const;

private:
    scene::TexturePtr _texture;
    /// In texture coordinates.
    double _columnWidth = 1;
    scene::Smoothing _smoothing;
};

} // namespace zintar::display::particles
