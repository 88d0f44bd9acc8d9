#pragma once

namespace app {

/// The flow of the application, as the display root sees it.
class Context {
public:
    virtual ~Context() = default;

    virtual void dispose() {}
    virtual void update(double /*deltaTime*/) {}
};

} // namespace app
