#include "controls/sim/BubbleQuadCollection.h"

namespace controls::sim {

const BubbleQuad* BubbleQuadCollection::createQuad(const std::string& imageName) {
    if (const auto found = _quads.find(imageName); found != _quads.end()) {
        return &found->second;
    }
    scene::TexturePtr texture = _texturePage ? _texturePage->getTexture(imageName) : nullptr;
    if (!texture) {
        // A missing picture is asked for again, so that a later page can still supply it.
        return nullptr;
    }
    const double size = 2 * _radius;
    return &_quads.try_emplace(imageName, size, size, std::move(texture)).first->second;
}

} // namespace controls::sim
