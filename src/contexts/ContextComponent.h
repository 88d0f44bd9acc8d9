#pragma once

#include "contexts/BaseContext.h"

namespace contexts {

/// One plug-in of the flow. In onInit it registers its screens and handlers, and subscribes to the topics that it turns
/// into signals.
class ContextComponent {
public:
    virtual ~ContextComponent() = default;

    /// An override calls the base last.
    virtual void dispose() { _janitor.cleanup(); }

    void init(BaseContext& context) {
        _context = &context;
        onInit();
    }

    void update(double deltaTime) { onUpdate(deltaTime); }

protected:
    virtual void onInit() {}
    virtual void onUpdate(double /*deltaTime*/) {}

    /// From onInit on.
    BaseContext& context() const { return *_context; }
    zintar::display::Janitor& janitor() { return _janitor; }

    /// Registers a member of the derived class as a handler.
    template <class Component>
    void registerHandler(HandlerName name, void (Component::*handler)()) {
        context().registerSignalHandler(name, [this, handler] { (static_cast<Component*>(this)->*handler)(); });
    }

    /// Sends the signal whenever the topic is published.
    template <class Topic>
    void relay(const Topic& topic, SignalName signal) {
        _janitor.subscribe(topic, [this, signal] { context().sendSignal(signal); });
    }

private:
    BaseContext* _context = nullptr;
    zintar::display::Janitor _janitor;
};

} // namespace contexts
