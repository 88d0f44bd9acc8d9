/*
 * Holds each shape by `unique_ptr`, so the reference that `addObject` returns survives growth of
 * the vector and ends with the shape itself.
 */
#include "simulation/debug/DebugLayer.h"

#include <algorithm>

namespace simulation {

DebugObject& DebugLayer::addObject(std::unique_ptr<DebugObject> object, double lifetime) {
    if (lifetime != DebugObject::NO_LIFETIME) {
        object->lifetime = lifetime;
    }
    return *_objects.emplace_back(std::move(object));
}

std::unique_ptr<DebugObject> DebugLayer::rmObject(const DebugObject& object) {
    const auto found = std::ranges::find(_objects, &object, &std::unique_ptr<DebugObject>::get);
    if (found == _objects.end()) {
        return nullptr;
    }
    // Taken out before the erase, which would otherwise destroy the shape along with its slot.
    std::unique_ptr<DebugObject> removed = std::move(*found);
    _objects.erase(found);
    return removed;
}

void DebugLayer::update(double delta) {
    // Comes before the ageing: with steps of 0.25, a lifetime of 0.5 reaches 0 on the second
    // update and is erased on the third.
    std::erase_if(_objects, [](const auto& object) { return object->lifetime <= 0; });
    for (auto object = _objects.rbegin(); object != _objects.rend(); ++object) {
        (*object)->update(delta);
        (*object)->lifetime = std::max(0.0, (*object)->lifetime - delta);
    }
}

} // namespace simulation
