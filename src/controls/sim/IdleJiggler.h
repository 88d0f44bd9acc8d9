#pragma once

#include <vector>

namespace controls::sim {

class Bubble;

/// Holds a board's bubbles and a one-second beat for motion at rest. A board at rest stands still, so it moves none
/// of them; the view keeps it only when `animateIdle` asks for it.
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
