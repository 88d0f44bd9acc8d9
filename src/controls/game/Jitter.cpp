/*
 * Shakes a set of nodes sideways for as long as a downward shift takes at the shift speed. Each
 * `update` draws a new random offset shared by all pieces, and the one that uses up the duration
 * also takes the offset back.
 */
#include "controls/game/Jitter.h"

#include "simulation/Sim.h"

namespace controls {

Jitter::Jitter(double jitterMax, double shiftSpeed, std::function<double()> random)
    : _jitterMax(jitterMax), _shiftSpeed(shiftSpeed), _random(std::move(random)) {}

void Jitter::addObject(const scene::NodePtr& object) {
    _objects.emplace_back(object);
}

void Jitter::syncGameEvents(const simulation::Sim& sim) {
    for (const simulation::GameEvent& event : sim.gameEvents()) {
        if (const auto* shifted = std::get_if<simulation::ShiftedEvent>(&event)) {
            startShake(shifted->getShiftDistance());
        }
    }
}

void Jitter::startShake(double distance) {
    // A later shift of the tick replaces an earlier one; one upwards ends the shake. A speed of 0 would never end.
    _duration = _shiftSpeed > 0 ? distance / _shiftSpeed : 0;
}

void Jitter::update(double deltaTime) {
    if (_duration > 0) {
        const double offset = -_jitterMax + _random() * 2 * _jitterMax;
        // Only the change from the last offset is added, so the pieces keep any other sideways
        // movement made meanwhile.
        shift(offset - _jitter);
        _jitter = offset;
        _duration -= deltaTime;
    }
    if (_duration <= 0 && _jitter != 0) {
        shift(-_jitter);
        _jitter = 0;
    }
}

void Jitter::shift(double distance) {
    for (const auto& object : _objects) {
        if (const scene::NodePtr node = object.lock()) {
            node->setX(node->x() + distance);
        }
    }
}

// The pieces are let go where they stand; a current offset is not undone.
void Jitter::dispose() {
    _objects.clear();
    _duration = 0;
    _jitter = 0;
}

} // namespace controls
