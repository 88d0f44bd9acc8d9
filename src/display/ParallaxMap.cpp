#include "display/ParallaxMap.h"

#include "display/ParallaxSpriteLoop.h"
#include "display/StretchyImage.h"
#include "display/controls/Placeholder.h"

#include <cmath>

namespace zintar::display {

namespace {

constexpr double MIN_CENTERING_SPEED = 30;
/// One tile for the period by which a loop slides, and one for the partial tile at its end.
constexpr int SPARE_LOOP_TILES = 2;

std::shared_ptr<TiledImage> makeLoopRow(const scene::TexturePtr& picture, double viewWidth, bool mirror) {
    int tiles = static_cast<int>(std::ceil(viewWidth / picture->width())) + SPARE_LOOP_TILES;
    if (mirror) {
        tiles += tiles % 2 + SPARE_LOOP_TILES;
    }
    return std::make_shared<TiledImage>(picture, tiles, 1, mirror);
}

scene::NodePtr makeContent(const scene::TexturePtr& picture, const ParallaxLayerDescription& entry) {
    if (entry.tileX > 1 || entry.tileY > 1) {
        return std::make_shared<TiledImage>(picture, entry.tileX, entry.tileY, entry.mirror);
    }
    if (!entry.stretch) {
        return std::make_shared<Image>(picture);
    }
    if (entry.stretch == "x") {
        return std::make_shared<StretchyImage>(picture, StretchyImage::STRETCH_X);
    }
    if (entry.stretch == "y") {
        // The pivot will be the scaled height; this brings the bottom edge back onto the layer's position.
        auto stretched = std::make_shared<StretchyImage>(picture, StretchyImage::STRETCH_Y);
        stretched->setY(stretched->height() * (entry.scaleY - 1));
        return stretched;
    }
    return nullptr;
}

/// Slows down with the distance, but not to a crawl.
double approach(double current, double target, double deltaTime) {
    const double step = deltaTime * std::max(std::abs(current - target), MIN_CENTERING_SPEED);
    return current > target ? std::max(current - step, target) : std::min(current + step, target);
}

void bounce(double& current, double& motion, double deltaTime, double low, double high) {
    current += deltaTime * motion;
    if (current < low || current > high) {
        current = current > high ? high : low;
        motion = -motion;
    }
}

double held(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

} // namespace

ParallaxMap::ParallaxMap(ParallaxDescription map, double stageWidth, double stageHeight, double speed)
    : _description(std::move(map)), _parallaxWidth(stageWidth), _parallaxHeight(stageHeight), _speed(speed) {}

void ParallaxMap::dispose() {
    _containers.clear();
    _layers.clear();
    LoadableSprite::dispose();
}

void ParallaxMap::onLoaderInitialized() {
    for (int i = 0; i < _description.pageCount; ++i) {
        _pages.push_back(requestPage(_description.texturePath + std::to_string(i) + ".png"));
    }
}

void ParallaxMap::onLoadComplete() {
    if (_description.backgroundColor) {
        _background =
            make<controls::Placeholder>(_parallaxWidth / scaleX(), _parallaxHeight, 1, *_description.backgroundColor);
        janitor().addChildAt(*this, _background, 0);
    }
    if (_mode >= 0) {
        buildLayers();
    }
}

void ParallaxMap::setMode(int mode) {
    if (std::exchange(_mode, mode) != mode && isLoaded()) {
        buildLayers();
    }
}

ParallaxSprite* ParallaxMap::getContainer(std::string_view name) const {
    const auto found = _containers.find(name);
    return found == _containers.end() ? nullptr : found->second;
}

void ParallaxMap::buildLayers() {
    _containers.clear();
    discard(_layers);
    for (const ParallaxLayerDescription& entry : _description.layers) {
        if (entry.mode != 0 && entry.mode != _mode) {
            continue;
        }
        const auto& layer = _layers.emplace_back(makeLayer(entry));
        layer->speed = entry.speed;
        layer->motionX = entry.motionX;
        layer->setScaleX(entry.scaleX);
        layer->setScaleY(entry.scaleY);
        layer->setContentPivot(0, layer->height());
    }
    _applied.reset();
}

std::shared_ptr<ParallaxSprite> ParallaxMap::makeLayer(const ParallaxLayerDescription& entry) {
    if (entry.container) {
        const auto layer = add<ParallaxSprite>(*this, entry.x, entry.y);
        layer->setTouchable(true);
        _containers[*entry.container] = layer.get();
        return layer;
    }
    const scene::TexturePtr picture = findPicture(entry.image);
    if (entry.loop) {
        return add<ParallaxSpriteLoop>(*this, entry.x, entry.y, makeLoopRow(picture, _parallaxWidth, entry.mirror),
                                       entry.mirror);
    }
    return add<ParallaxSprite>(*this, entry.x, entry.y, makeContent(picture, entry));
}

scene::TexturePtr ParallaxMap::findPicture(const std::string& name) const {
    for (const PageAsset& page : _pages) {
        if (scene::TexturePtr picture = page->getTexture(name)) {
            return picture;
        }
    }
    throw util::Error("No page of '" + _description.texturePath + "' has the picture '" + name + "'");
}

void ParallaxMap::setScaleY(double scale) {
    _parallaxHeight = _parallaxHeight * scaleY() / scale;
    LoadableSprite::setScaleY(scale);
}

void ParallaxMap::setX(double position) {
    currentX = position;
    Node::setX(position);
}

void ParallaxMap::setY(double position) {
    currentY = position;
    Node::setY(position);
}

void ParallaxMap::targetX(double position) {
    aim(_alongX, -position * targetMultiplier, x());
}

void ParallaxMap::targetY(double position) {
    aim(_alongY, _baseHeight + position * targetMultiplier, y());
}

void ParallaxMap::moveX(double change) {
    aim(_alongX, _alongX.target + change * targetMultiplier, x());
}

void ParallaxMap::moveY(double change) {
    aim(_alongY, _alongY.target + change * targetMultiplier, y());
}

void ParallaxMap::aim(Axis& axis, double target, double shown) const {
    axis.target = target;
    if (target != shown) {
        axis.motion = (target > shown ? _speed : -_speed) * targetMultiplier;
    }
}

void ParallaxMap::reset(double position) {
    if (_drifting) {
        return;
    }
    _alongX.target = 0;
    _alongY.target = _baseHeight + position;
    _centering = true;
    update(0);
}

void ParallaxMap::drifting(bool isDrifting, double baseHeight) {
    _drifting = isDrifting;
    _baseHeight = baseHeight;
    if (isDrifting) {
        _alongX.motion = driftSpeedX;
        _alongY.motion = driftSpeedY;
    }
    if (!isDrifting || y() > driftMaxY) {
        _centering = true;
    }
    _alongX.target = 0;
    _alongY.target = baseHeight;
}

void ParallaxMap::update(double deltaTime) {
    scroll(deltaTime);
    setPosition(held(currentX, -_description.maxX, 0), held(currentY, 0, _description.maxY));
    const bool moved = std::exchange(_applied, position()) != position();

    const scene::Point scrolled{x() / scaleX(), y() / scaleY()};
    for (const auto& layer : _layers) {
        placeLayer(*layer, scrolled, moved, deltaTime);
    }
    if (_background && moved) {
        _background->setPosition(-scrolled.x, -scrolled.y);
    }
}

void ParallaxMap::scroll(double deltaTime) {
    if (_centering) {
        currentX = approach(currentX, _alongX.target, deltaTime);
        currentY = approach(currentY, _alongY.target, deltaTime);
        _centering = currentX != _alongX.target || currentY != _alongY.target;
    } else if (_drifting) {
        bounce(currentX, _alongX.motion, deltaTime, -driftMaxX, 0);
        bounce(currentY, _alongY.motion, deltaTime, _baseHeight, _baseHeight + driftMaxY);
    } else {
        pursue(_alongY, currentY, deltaTime, 0, _description.maxY);
        pursue(_alongX, currentX, deltaTime, -_description.maxX, 0);
    }
}

void ParallaxMap::pursue(Axis& axis, double& current, double deltaTime, double low, double high) const {
    if (axis.motion == 0) {
        return;
    }
    current += deltaTime * axis.motion;
    if (axis.motion > 0 ? current > axis.target : current < axis.target) {
        current = axis.target;
        axis.motion = 0;
    }
    if (!allowPositionOverflow && (current < low || current > high)) {
        current = axis.target = held(current, low, high);
    }
}

void ParallaxMap::placeLayer(ParallaxSprite& layer, scene::Point scroll, bool moved, double deltaTime) {
    if (moved) {
        layer.setYPos(scroll.y);
        // Nothing lies behind the backmost layer, so its top edge must not come into view.
        if (&layer == _layers.front().get()) {
            layer.setY(std::min(layer.y(), layer.height() - scroll.y));
        }
    }
    // A layer out of view keeps its drift still, but follows the map across, or it comes back into view misplaced.
    const bool inView = y() + _parallaxHeight > layer.yPos();
    const bool drifts = inView && layer.motionX != 0;
    if (drifts) {
        layer.motionXTime += deltaTime;
    }
    if (moved || drifts) {
        layer.setXPos(scroll.x);
    }
}

} // namespace zintar::display
