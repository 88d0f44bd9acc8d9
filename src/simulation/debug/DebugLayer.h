#pragma once

#include "simulation/debug/DebugObject.h"

#include <memory>
#include <vector>

namespace simulation {

/// Keeps diagnostic shapes until their lifetimes run out. Whoever shows the overlay draws its `objects`.
class DebugLayer {
public:
    bool visible = true;

    /// In the order they were added.
    const std::vector<std::unique_ptr<DebugObject>>& objects() const { return _objects; }

    DebugObject& addObject(std::unique_ptr<DebugObject> object, double lifetime = DebugObject::NO_LIFETIME);
    /// Hands the shape back; null when it is not in the layer.
    std::unique_ptr<DebugObject> rmObject(const DebugObject& object);
    /// A shape whose lifetime runs out is still shown until the following update.
    void update(double delta);

private:
    std::vector<std::unique_ptr<DebugObject>> _objects;
};

} // namespace simulation
