#pragma once

#include <vector>

namespace controls::sim {

class Bubble;

/// Watches a board's bubbles at rest, once a second. It moves none of them yet: a board at rest stands still.
class IdleJiggler {
public:
    explicit IdleJiggler(const std::vector<Bubble*>& bubbles) : _bubbles(&bubbles) {}

    void update(double /*delta*/) {}
    void dispose() { _bubbles = nullptr; }

private:
    const std::vector<Bubble*>* _bubbles;
    double _countdown = 1;
};

} // namespace controls::sim
