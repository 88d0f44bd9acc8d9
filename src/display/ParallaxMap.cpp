/*
 * Scrolls a stack of layers and holds just those texture pages that the scroll and the mode call
 * for. Each update moves currentX and currentY, asks for or gives up pages, then clamps the shown
 * position and places the layers from it. Layers are built when the first load ends, when the mode
 * changes and as later pages arrive. _layers, _layerPages and _keptDrift share the index of the
 * description's layers, so they are sized together. Building clears _applied, which makes the next
 * placing reach the new layers even if the map stands still.
 */
#include "display/ParallaxMap.h"

#include "display/ParallaxSpriteLoop.h"
#include "display/StretchyImage.h"
#include "display/controls/Placeholder.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace zintar::display {

namespace {

constexpr double MIN_CENTERING_SPEED = 30;
/// How far below its height a page is asked for, and, further, how far below it is given up again, in views.
constexpr double LOAD_AHEAD_VIEWS = 0.5;
constexpr double KEEP_BELOW_VIEWS = 1;
/// One tile for the period by which a loop slides, and one for the partial tile at its end.
constexpr int SPARE_LOOP_TILES = 2;

// For a view 800 wide and a picture 300 wide, 3 tiles cover the view and 2 are spare, which makes
// 5. A mirrored loop slides by two tiles at a time, so the count is made even and grows by 2 more,
// here to 8.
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
    // From 100 to 0 with a deltaTime of 0.1 the step is 10; from 20 it is 3, by the minimum speed.
    // The max and min below stop exactly on the target, so scroll can test for arrival with
    // equality.
    const double step = deltaTime * std::max(std::abs(current - target), MIN_CENTERING_SPEED);
    return current > target ? std::max(current - step, target) : std::min(current + step, target);
}

// Turns back at either end: 49 with a motion of 10 and a deltaTime of 0.2 would reach 51, so with
// a high of 50 it becomes 50 and the motion -10.
void bounce(double& current, double& motion, double deltaTime, double low, double high) {
    current += deltaTime * motion;
    if (current < low || current > high) {
        current = current > high ? high : low;
        motion = -motion;
    }
}

// Unlike std::clamp, this is defined when low is above high, and then gives high.
double held(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

} // namespace

ParallaxMap::ParallaxMap(ParallaxDescription map, double stageWidth, double stageHeight, double speed)
    : _description(std::move(map)), _parallaxWidth(stageWidth), _parallaxHeight(stageHeight), _speed(speed) {}

void ParallaxMap::dispose() {
    // The container index holds bare pointers to sprites owned by _layers, so it is emptied first.
    _containers.clear();
    _layers.clear();
    _pages.clear();
    LoadableSprite::dispose();
}

// Every page gets a slot, but one that the scroll or the mode does not want stays empty until
// refreshPages asks for it.
void ParallaxMap::onLoaderInitialized() {
    _pages.resize(_description.pageCount);
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (wantsPage(i, LOAD_AHEAD_VIEWS)) {
            _pages[i].asset = requestPage(pagePath(i));
        }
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

// Before the load is complete the mode is just noted, and onLoadComplete builds for it. Afterwards
// the pages are refreshed first, so that the build uses pages that the new mode keeps; layers
// whose pages are still to come follow in onLaterLoadComplete.
void ParallaxMap::setMode(int mode) {
    if (std::exchange(_mode, mode) != mode && isLoaded()) {
        refreshPages();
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
    _layers.resize(_description.layers.size());
    _layerPages.assign(_description.layers.size(), 0);
    // A full rebuild starts the drift of each layer again from 0; only layers dropped with their
    // page resume it.
    _keptDrift.assign(_description.layers.size(), 0);
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        buildLayer(i);
    }
    // A page still on its way stays unbuilt, which is how onLaterLoadComplete recognises it when
    // it arrives.
    for (Page& page : _pages) {
        page.built = static_cast<bool>(page.asset);
    }
    _applied.reset();
}

// Does nothing for a layer that is already built, belongs to another mode or waits for its page.
// It can therefore be run over all layers whenever a page arrives.
void ParallaxMap::buildLayer(std::size_t index) {
    const ParallaxLayerDescription& entry = _description.layers[index];
    if (_layers[index] || (entry.mode != 0 && entry.mode != _mode)) {
        return;
    }
    std::shared_ptr<ParallaxSprite> layer;
    if (entry.container) {
        layer = make<ParallaxSprite>(*this, entry.x, entry.y);
        layer->setTouchable(true);
        _containers[*entry.container] = layer.get();
    } else if (const std::optional<Found> found = findPicture(entry.image)) {
        layer = makeLayer(entry, found->picture);
        _layerPages[index] = found->page;
    } else {
        return;
    }
    janitor().addChildAt(*this, layer, slotFor(index));
    layer->speed = entry.speed;
    layer->motionX = entry.motionX;
    // Resumes from the time saved by dropLayersOf, plus what keepDrifting has counted since.
    layer->motionXTime = _keptDrift[index];
    layer->setScaleX(entry.scaleX);
    layer->setScaleY(entry.scaleY);
    // The height is read after the scale is set, because makeContent counts on a pivot at the
    // scaled height.
    layer->setContentPivot(0, layer->height());
    _layers[index] = std::move(layer);
}

// Finds the child index that keeps the description's order while some layers are missing: just
// above the nearest built layer behind, else in the place of the nearest one in front. With a
// background at child 0 and layers 0, 1 and 3 built, layer 1 is child 2, so layer 2 goes to 3.
std::size_t ParallaxMap::slotFor(std::size_t index) const {
    for (std::size_t i = index; i-- > 0;) {
        if (_layers[i]) {
            return *childIndex(*_layers[i]) + 1;
        }
    }
    for (std::size_t i = index + 1; i < _layers.size(); ++i) {
        if (_layers[i]) {
            return *childIndex(*_layers[i]);
        }
    }
    return Janitor::ON_TOP;
}

std::shared_ptr<ParallaxSprite> ParallaxMap::makeLayer(const ParallaxLayerDescription& entry,
                                                       const scene::TexturePtr& picture) {
    if (entry.loop) {
        return make<ParallaxSpriteLoop>(*this, entry.x, entry.y, makeLoopRow(picture, _parallaxWidth, entry.mirror),
                                        entry.mirror);
    }
    return make<ParallaxSprite>(*this, entry.x, entry.y, makeContent(picture, entry));
}

// The first page in order that has the picture wins. A missing picture is an error only once every
// page is in, since until then an absent page may hold it.
std::optional<ParallaxMap::Found> ParallaxMap::findPicture(const std::string& name) const {
    bool allIn = true;
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (!_pages[i].asset) {
            allIn = false;
        } else if (scene::TexturePtr picture = _pages[i].asset->getTexture(name)) {
            return Found{std::move(picture), i};
        }
    }
    if (!allIn) {
        return std::nullopt;
    }
    throw util::Error("No page of '" + _description.texturePath + "' has the picture '" + name + "'");
}

std::string ParallaxMap::pagePath(std::size_t index) const {
    return _description.texturePath + std::to_string(index) + ".png";
}

double ParallaxMap::pageFromY(std::size_t index) const {
    return index < _description.pageFromY.size() ? _description.pageFromY[index] : 0;
}

// Targets count as well as the present scroll, so the pages at the end of a long move are asked
// for when it starts. A drift counts as high as it can bounce. Dividing by the scale gives the
// units that placeLayers scrolls in.
double ParallaxMap::highestScroll() const {
    double highest = std::max(currentY, _alongY.target);
    if (_drifting) {
        highest = std::max(highest, _baseHeight + driftMaxY);
    }
    return highest / scaleY();
}

// The margin is in view heights. With a view of 600, a page from 2000 is asked for at a scroll of
// 1700 and given up below 1100. The gap keeps a scroll that hovers about one height from loading
// and releasing the page again and again.
bool ParallaxMap::wantsPage(std::size_t index, double margin) const {
    const int mode = index < _description.pageModes.size() ? _description.pageModes[index] : 0;
    const double fromY = pageFromY(index);
    // Until its owner has chosen a mode, a map holds the pages of every mode, so that the choice finds them loaded.
    return _holdsPictures && (mode == 0 || _mode < 0 || mode == _mode) &&
           (fromY <= 0 || highestScroll() + margin * _parallaxHeight >= fromY);
}

// With the flag off, wantsPage refuses every page, so the refresh gives them all up; switching it
// on asks anew for those that the scroll and mode want.
void ParallaxMap::holdPictures(bool hold) {
    if (std::exchange(_holdsPictures, hold) != hold) {
        refreshPages();
    }
}

bool ParallaxMap::hasPage(std::size_t index) const {
    return index < _pages.size() && _pages[index].built;
}

void ParallaxMap::refreshPages() {
    // The first load asks for its own pages.
    if (!isLoaded()) {
        return;
    }
    bool asked = false;
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        Page& page = _pages[i];
        // asset() tells whether the page has been asked for, not whether it is in, so a page on
        // its way is not requested again each frame.
        if (!page.asset.asset() && wantsPage(i, LOAD_AHEAD_VIEWS)) {
            page.asset = requestPage(pagePath(i));
            asked = true;
        } else if (page.asset.asset() && !wantsPage(i, LOAD_AHEAD_VIEWS + KEEP_BELOW_VIEWS)) {
            // The layers that show this page's pictures must go before the page is released, and
            // their drift is saved on the way.
            dropLayersOf(i);
            releaseAsset(*page.asset.asset());
            page = {};
        }
    }
    if (asked) {
        loadLaterRequests();
    }
}

// Containers are passed over because they have no page: their entry in _layerPages stays 0 and
// would otherwise match page 0.
void ParallaxMap::dropLayersOf(std::size_t page) {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const ParallaxLayerDescription& entry = _description.layers[i];
        if (_layers[i] && !entry.container && _layerPages[i] == page) {
            _keptDrift[i] = _layers[i]->motionXTime;
            discard(_layers[i]);
        }
    }
}

void ParallaxMap::onLaterLoadComplete() {
    // Without a mode, or before the first build, there is nothing to add to; a later buildLayers
    // takes in the pages that have arrived.
    if (_mode < 0 || _layers.empty()) {
        return;
    }
    bool added = false;
    for (Page& page : _pages) {
        if (page.asset && !page.built) {
            page.built = added = true;
        }
    }
    if (!added) {
        return;
    }
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        buildLayer(i);
    }
    // Clearing _applied makes the placing treat the map as moved, so the new layers get their
    // positions now. The time of 0 adds nothing to any drift.
    _applied.reset();
    placeLayers(0);
}

// A view of 600 at a scale of 1 becomes 300 map units at a scale of 2, still 600 on the screen.
// The old scale must be read before the base class replaces it.
void ParallaxMap::setScaleY(double scale) {
    _parallaxHeight = _parallaxHeight * scaleY() / scale;
    LoadableSprite::setScaleY(scale);
}

// Both are set because placeLayers takes the position from currentX; moving the node alone would
// be undone by the next update.
void ParallaxMap::setX(double position) {
    currentX = position;
    Node::setX(position);
}

void ParallaxMap::setY(double position) {
    currentY = position;
    Node::setY(position);
}

// The map slides left as the view goes right, hence the minus: 100 with a multiplier of 1 aims at
// -100. Targets along y are not negated and count up from the base height.
void ParallaxMap::targetX(double position) {
    aim(_alongX, -position * targetMultiplier, x());
}

void ParallaxMap::targetY(double position) {
    aim(_alongY, _baseHeight + position * targetMultiplier, y());
}

// The change is added to the target, not to the place reached so far, so repeated calls add up.
// Unlike targetX it is not negated.
void ParallaxMap::moveX(double change) {
    aim(_alongX, _alongX.target + change * targetMultiplier, x());
}

void ParallaxMap::moveY(double change) {
    aim(_alongY, _alongY.target + change * targetMultiplier, y());
}

// The direction is judged from the shown, clamped position. With a _speed of 200 and a multiplier
// of 2 the motion is 400 or -400; a _speed of 0 gives no motion, and pursue then leaves the scroll
// alone.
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
    // A time of 0 moves nothing yet, but it refreshes the pages for the new target at once; the
    // centring itself runs in later updates.
    update(0);
}

// Ending a drift, or starting one with y() above driftMaxY, first centres on the base height.
// Centring leaves the motions set here untouched, so the drift sets off with them once it is done.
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

// Pages are judged by the scroll just reached, and placing comes last so that a layer dropped in
// this update goes on drifting through keepDrifting.
void ParallaxMap::update(double deltaTime) {
    scroll(deltaTime);
    refreshPages();
    placeLayers(deltaTime);
}

void ParallaxMap::placeLayers(double deltaTime) {
    setPosition(held(currentX, -_description.maxX, 0), held(currentY, 0, _description.maxY));
    // After a rebuild _applied is empty, which differs from any position, so everything is placed
    // afresh.
    const bool moved = std::exchange(_applied, position()) != position();

    const scene::Point scrolled{x() / scaleX(), y() / scaleY()};
    const ParallaxSprite* backmost = nullptr;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (const auto& layer = _layers[i]) {
            if (!backmost) {
                backmost = layer.get();
            }
            placeLayer(*layer, scrolled, layer.get() == backmost, moved, deltaTime);
        } else {
            keepDrifting(i, scrolled, deltaTime);
        }
    }
    if (_background && moved) {
        // Cancels the map's own scroll: at a y of 200 and a scale of 2 the background sits at
        // -100, which brings it back to 0 on the screen.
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
    // Passing the target is judged by the sense of the motion: 95 moving at 100 for 0.1 gives 105,
    // so with a target of 100 it stops there and comes to rest.
    if (axis.motion > 0 ? current > axis.target : current < axis.target) {
        current = axis.target;
        axis.motion = 0;
    }
    if (!allowPositionOverflow && (current < low || current > high)) {
        // The target is pulled back along with the scroll, or the next moveX or moveY would count
        // from a point beyond the range.
        current = axis.target = held(current, low, high);
    }
}

void ParallaxMap::keepDrifting(std::size_t index, scene::Point scroll, double deltaTime) {
    // A layer whose page is still to come drifts as it would if it were there, so that it arrives where it would be.
    const ParallaxLayerDescription& entry = _description.layers[index];
    if (entry.motionX == 0 || entry.container || (entry.mode != 0 && entry.mode != _mode)) {
        return;
    }
    // This is the sum in ParallaxSprite::yForScroll, repeated because there is no layer to ask. It
    // must change together with that one, as must the view test below with the one in placeLayer.
    const double layerY = _parallaxHeight - entry.y - (scroll.y + entry.y) * (1 - entry.speed);
    if (y() + _parallaxHeight > layerY) {
        _keptDrift[index] += deltaTime;
    }
}

// The order matters: setYPos comes before the view test, which reads yPos, and motionXTime grows
// before setXPos uses it.
void ParallaxMap::placeLayer(ParallaxSprite& layer, scene::Point scroll, bool backmost, bool moved, double deltaTime) {
    if (moved) {
        layer.setYPos(scroll.y);
        // Nothing lies behind the backmost layer, so its top edge must not come into view.
        if (backmost) {
            // With the pivot at the bottom and a scale of 1, a layer 700 high at a scroll of 200
            // may have a y of at most 500, which puts its top at -200, the top of the view.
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
