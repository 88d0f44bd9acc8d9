#pragma once

#include "controls/sim/BubbleQuad.h"
#include "scene/TextureAtlas.h"

#include <map>
#include <memory>
#include <string>

namespace controls::sim {

/// The quads of the pictures drawn so far, made on first use from the page of the moment.
class BubbleQuadCollection {
public:
    /// Bubbles are squares of `2 * radius`.
    explicit BubbleQuadCollection(double radius) : _radius(radius) {}

    /// None when the page lacks the picture, or when there is no page yet.
    const BubbleQuad* createQuad(const std::string& imageName);
    /// For quads made from now on; those made already keep their pictures.
    void setTexturePage(std::shared_ptr<scene::TextureAtlas> texturePage) { _texturePage = std::move(texturePage); }
    void dispose() { _quads.clear(); }

    const std::map<std::string, BubbleQuad, std::less<>>& quads() const { return _quads; }

private:
    double _radius;
    std::shared_ptr<scene::TextureAtlas> _texturePage;
    std::map<std::string, BubbleQuad, std::less<>> _quads;
};

} // namespace controls::sim
