/*
 * Runs a scene on the window's notices. A frame first makes the root if that is still to be done,
 * then delivers the touches that onPointer queued, sends ENTER_FRAME, draws, and lastly releases
 * the objects kept until its end. A stopped engine skips the root, touches and ENTER_FRAME but may
 * go on drawing. The engine made last is the current one and its destructor brings back the one
 * before, so engines must be destroyed in the reverse order of their making.
 */
#include "scene/Engine.h"

#include "foundation/util/Error.h"
#include "platform/Host.h"
#include "platform/Media.h"
#include "scene/BitmapFont.h"
#include "scene/Painter.h"

#include <utility>

namespace scene {

namespace {

Engine* currentEngine = nullptr;

// Lists a parent before its children and leaves out the container it starts from. The list holds
// weak pointers, so it keeps no removed node alive.
void collectFrameListeners(const Container& container, std::vector<std::weak_ptr<Node>>& listeners) {
    for (const NodePtr& child : container.childNodes()) {
        if (child->hasEventListener(Node::ENTER_FRAME)) {
            listeners.emplace_back(child);
        }
        if (const Container* inner = child->asContainer()) {
            collectFrameListeners(*inner, listeners);
        }
    }
}

} // namespace

Engine::Engine(RootFactory makeRoot, const Rect& viewport)
    : _previous(currentEngine),
      _makeRoot(std::move(makeRoot)),
      _viewport(viewport),
      _stage(std::make_shared<Stage>()),
      _painter(std::make_unique<Painter>()) {
    _stage->setStageSize(viewport.width, viewport.height);
    platform::media().window.addListener(*this);
    currentEngine = this;
}

Engine::~Engine() {
    dispose();
    _touches = {};
    _frameListeners.clear();
    _listenersFound = {};
    // Comes while this engine is still the current one: objects destroyed here may hand over more
    // to keep, and those must land in the list being emptied.
    releaseKept();
    currentEngine = _previous;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) {
        throw zintar::util::Error("The scene's engine has not been made yet");
    }
    return *currentEngine;
}

void Engine::setHandleLostContext(bool handle) {
    TexturePage::setAllKeepPixels(handle);
}

void Engine::keepUntilFrameEnd(std::shared_ptr<const void> object) {
    if (currentEngine && object) {
        // Without an engine nothing is kept, and the object goes as soon as its other owners let
        // go.
        currentEngine->_kept.push_back(std::move(object));
    }
}

void Engine::start() {
    if (_started || _stage->disposed()) {
        return;
    }
    _started = _rendering = true;
    // Restarts the clock, so that the first frame after a pause does not count the time spent
    // stopped.
    _lastFrameMs = platform::milliseconds();
}

void Engine::stop(bool suspendRendering) {
    _started = false;
    _rendering = !suspendRendering;
}

void Engine::dispose() {
    stop(true);
    // Drops a root factory that has not run yet, so that no later frame can build a root on the
    // disposed stage.
    _makeRoot = nullptr;
    _stage->dispose();
    _root = nullptr;
    removeEventListeners();
    BitmapFont::unregisterAll();
}

Matrix Engine::stageToScreen() const {
    // A stage 400 wide in a viewport 800 wide that starts at x 100 puts stage x 10 at 10 * 2 + 100
    // = 120.
    return Matrix::scaling(_viewport.width / _stage->stageWidth(), _viewport.height / _stage->stageHeight())
        .then(Matrix::translation(_viewport.x, _viewport.y));
}

void Engine::draw() {
    const platform::Media& media = platform::media();
    const platform::PixelSize screen = media.window.fullScreenSize();
    const platform::PixelSize pixels = media.gpu.beginScreenPass(platform::Rgba::of(_stage->colour()));
    // Goes from stage to screen units and then to the pixels of the target: with a screen 800 wide
    // and 1600 pixels, the second step doubles.
    const Matrix toPixels =
        stageToScreen().then(Matrix::scaling(1.0 * pixels.width / screen.width, 1.0 * pixels.height / screen.height));
    _painter->begin(toPixels, {0, 0, _stage->stageWidth(), _stage->stageHeight()}, pixels);
    _painter->drawNode(*_stage);
    _painter->flush();
    media.gpu.endPass();
}

void Engine::onFrame() {
    if (_started && _makeRoot) {
        createRoot();
    }
    // Asked again, because making the root may have stopped the engine.
    if (_started) {
        _touches.deliver(*_stage);
        sendEnterFrame();
    }
    if (_rendering) {
        draw();
    }
    releaseKept();
}

void Engine::onPointer(const platform::PointerInput& input) {
    using Action = platform::PointerInput::Action;
    _pointer = toStage(input.x, input.y);
    // Handled even while stopped, so that a press does not still count as held after the pointer
    // has left.
    if (input.action == Action::Leave) {
        _pointerDown = false;
        _touches.enqueue(TouchPhase::Cancelled, _pointer);
    } else if (!_started) {
        return;
    } else if (input.action == Action::Move) {
        _touches.enqueue(_pointerDown ? TouchPhase::Moved : TouchPhase::Hover, _pointer);
    } else {
        _pointerDown = input.action == Action::Press;
        _touches.enqueue(_pointerDown ? TouchPhase::Began : TouchPhase::Ended, _pointer);
    }
}

void Engine::onKeyDown(const platform::KeyInput& key) {
    if (_started) {
        _stage->dispatchEvent(Stage::KEY_DOWN, key);
    }
}

void Engine::onWheel(const platform::WheelInput& wheel) {
    if (_started) {
        _stage->dispatchEvent(Stage::WHEEL, Wheel{wheel.delta, toStage(wheel.x, wheel.y)});
    }
}

void Engine::onContextCreated() {
    dispatchEvent(CONTEXT_CREATED);
}

void Engine::createRoot() {
    // The factory is taken out before it is called, so it runs once even if it throws.
    _root = std::exchange(_makeRoot, nullptr)();
    // At the bottom, beneath anything already put on the stage.
    _stage->addChildAt(_root, 0);
    dispatchEvent(ROOT_CREATED);
}

void Engine::sendEnterFrame() {
    const std::int64_t now = platform::milliseconds();
    const double seconds = static_cast<double>(now - std::exchange(_lastFrameMs, now)) / 1000;
    // Few nodes listen, and the walk that finds them is only needed once the tree or the listeners have changed.
    const FrameListeners::Seen seen{zintar::events::ListenerTable::additions(), Container::changes()};
    if (seen != _listenersFound.seen) {
        _listenersFound.nodes.clear();
        collectFrameListeners(*_stage, _listenersFound.nodes);
        _listenersFound.seen = seen;
    }
    // The stage comes first and is sent the event whether or not it listens. These strong pointers
    // keep the nodes alive while listeners change the tree.
    _frameListeners.assign(1, _stage);
    for (const std::weak_ptr<Node>& found : _listenersFound.nodes) {
        if (NodePtr node = found.lock()) {
            _frameListeners.push_back(std::move(node));
        }
    }
    for (const NodePtr& node : _frameListeners) {
        // An earlier listener may have taken this node off the stage in the same round; it is then
        // passed over.
        if (_stage->contains(*node)) {
            node->dispatchEvent(Node::ENTER_FRAME, seconds);
        }
    }
    _frameListeners.clear();
}

void Engine::releaseKept() {
    // One at a time, because a destructor may add more.
    while (!_kept.empty()) {
        // Moved out before the place is removed, so the object is destroyed at the end of the
        // turn, when the list is whole again and can take additions.
        const std::shared_ptr<const void> last = std::move(_kept.back());
        _kept.pop_back();
    }
}

Point Engine::toStage(double screenX, double screenY) const {
    // A viewport without width or height cannot be inverted, so a default matrix stands in.
    return stageToScreen().inverse().value_or(Matrix{}).apply(Point{screenX, screenY});
}

} // namespace scene
