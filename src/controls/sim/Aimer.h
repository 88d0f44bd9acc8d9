#pragma once

#include "controls/sim/AimArc.h"
#include "controls/sim/AimPath.h"
#include "display/LoadableSprite.h"
#include "simulation/SimVector.h"

#include <memory>
#include <string>

namespace simulation {
class Sim;
}

namespace controls::sim {

class SimControl;

/// The aim guides of one board view, from the simulation's predictions: the aim line to the next target, the barrel's
/// line while it turns, the line of a queued shot, and a fan between aim and barrel. Built at the first sync, from
/// `sim_ui.animation.aim`.
class Aimer : public display::LoadableSprite {
public:
    /// Past the pointer, so that a line stopping there does not end under the finger.
    static constexpr double POINTER_ALLOWANCE = 5;

    explicit Aimer(const SimControl& parent);

    void readConfig();
    void sync(const simulation::Sim& sim);
    void update(double delta);

    AimArc* aimArc() const { return _aimArc.get(); }
    AimPath* aimPath() const { return _aimPath.get(); }
    AimPath* cannonAimPath() const { return _cannonAimPath.get(); }
    AimPath* lockedAimPath() const { return _lockedAimPath.get(); }
    simulation::SimVector origin() const { return _origin; }

protected:
    void onLoaderInitialized() override;

private:
    std::shared_ptr<AimPath> makePath(scene::Smoothing smoothing);
    void measureFirstRun(const simulation::LinePath& path);
    double limitFor(bool stopAtMouse, bool stopAtArc, double reach) const;

    const SimControl& _parent;
    display::PageAsset _page;
    bool _built = false;

    bool _showArc = false;
    bool _showAimLine = false;
    bool _showCannonAimLine = false;
    bool _showLockedAimLine = false;
    bool _aimStopsAtMouse = false;
    bool _aimStopsAtArc = false;
    bool _cannonStopsAtMouse = false;
    bool _cannonStopsAtArc = false;
    std::string _aimTexture;
    std::string _readyTexture;

    simulation::SimVector _origin;
    double _firstRunLength = 0;

    std::shared_ptr<AimArc> _aimArc;
    std::shared_ptr<AimPath> _cannonAimPath;
    std::shared_ptr<AimPath> _aimPath;
    std::shared_ptr<AimPath> _lockedAimPath;
};

} // namespace controls::sim
