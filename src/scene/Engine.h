#pragma once

#include "platform/Window.h"
#include "scene/Stage.h"
#include "scene/TouchRouter.h"

#include <functional>

namespace scene {

/// Runs a display tree in the window. Each frame it delivers the queued touches, sends ENTER_FRAME, draws, and then
/// frees what has left the tree.
class Engine final : public zintar::events::EventDispatcher, private platform::WindowListener {
public:
    using RootFactory = std::function<NodePtr()>;

    /// At the start of the first frame, once the root is built and attached.
    static constexpr EventType<> ROOT_CREATED{"rootCreated"};
    /// After a lost GPU context. Pages come back by themselves; what was drawn into them must be drawn again.
    static constexpr EventType<> CONTEXT_CREATED{"contextCreated"};

    /// The viewport is in the window's screen units, and the stage starts with its size. The factory may be empty.
    Engine(RootFactory makeRoot, const Rect& viewport);
    ~Engine() override;

    static bool exists();
    /// The newest engine alive; throws if there is none.
    static Engine& current();
    /// Whether pages made from now on keep their pixels, to survive a lost context.
    static void setHandleLostContext(bool handle);
    /// Puts off the release of an object until the current engine's frame ends.
    static void keepUntilFrameEnd(std::shared_ptr<const void> object);

    void start();
    /// Ends touches, keys and ENTER_FRAME and, if asked, drawing too.
    void stop(bool suspendRendering = false);
    /// Disposes the tree, stops for good and forgets all fonts. Safe within a frame, unlike destruction.
    void dispose();

    Stage& stage() const { return *_stage; }
    /// None before the first frame.
    const NodePtr& root() const { return _root; }
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }
    /// From points to screen units: the stage is stretched over the viewport.
    Matrix stageToScreen() const;

    TouchRouter& touches() { return _touches; }
    /// Where the pointer was last seen, in the stage's space.
    Point pointer() const { return _pointer; }

    /// Draws the tree as it is. Every frame does this by itself.
    void draw();

private:
    /// The nodes below the stage that listen for ENTER_FRAME, as found when the tree and its listeners were last seen.
    struct FrameListeners {
        struct Seen {
            std::uint64_t additions = 0;
            std::uint64_t changes = 0;
            bool operator==(const Seen&) const = default;
        };
        /// None before the first look.
        std::optional<Seen> seen;
        std::vector<std::weak_ptr<Node>> nodes;
    };

    void onFrame() override;
    void onPointer(const platform::PointerInput& input) override;
    void onKeyDown(const platform::KeyInput& key) override;
    void onWheel(const platform::WheelInput& wheel) override;
    void onContextCreated() override;

    void createRoot();
    void sendEnterFrame();
    void releaseKept();
    Point toStage(double screenX, double screenY) const;

    Engine* _previous;
    RootFactory _makeRoot;
    Rect _viewport;
    std::shared_ptr<Stage> _stage;
    NodePtr _root;
    std::unique_ptr<Painter> _painter;
    TouchRouter _touches;
    Point _pointer;
    bool _pointerDown = false;
    bool _started = false;
    bool _rendering = true;
    std::int64_t _lastFrameMs = 0;
    FrameListeners _listenersFound;
    std::vector<NodePtr> _frameListeners;
    std::vector<std::shared_ptr<const void>> _kept;
};

} // namespace scene
