#pragma once

#include "foundation/config/ConfigNode.h"
#include "scene/Quad.h"
#include "simulation/SimVector.h"

namespace controls::sim {

/// A shaded fan from the shot origin between the aim and the barrel, as long as the pointer's reach.
class AimArc : public scene::Quad {
public:
    AimArc();

    void readConfig(const zintar::config::ConfigNode& block);
    /// Unit directions.
    void setupArc(simulation::SimVector aimDir, simulation::SimVector barrelDir);
    void setLength(double length);
    double getCappedArcDist(double distance) const { return distance < _maxLength ? distance : _maxLength; }

    double maxLength() const { return _maxLength; }
    double length() const { return _length; }

private:
    double _maxLength = 0;
    int _arrangement = 0;
    simulation::SimVector _aimDir;
    simulation::SimVector _barrelDir;
    double _length = 0;
};

} // namespace controls::sim
