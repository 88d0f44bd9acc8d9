/*
 * Keeps the aim guides in step with the simulation and the pointer. Once the texture page is
 * there, the first sync builds the guides that the configuration shows, and each sync lays them
 * out from the predictions and measures the start and reach of the path. update then combines
 * those measurements with the pointer's position to limit the guides' lengths, and scrolls the
 * patterns. It does nothing before that first sync, and its limits rest on what the latest sync
 * measured.
 */
#include "controls/sim/Aimer.h"

#include "app/Config.h"
#include "controls/sim/SimControl.h"
#include "simulation/Sim.h"

#include <algorithm>

namespace controls::sim {

namespace {

bool runsLeft(simulation::SimVector from, simulation::SimVector to) {
    return to.x < from.x;
}

} // namespace

Aimer::Aimer(const SimControl& parent) : _parent(parent) {}

void Aimer::onLoaderInitialized() {
    _page = requestRepeatingPage(_parent.options().aimTexturePageName);
}

std::shared_ptr<AimPath> Aimer::makePath(scene::Smoothing smoothing) {
    // This texture name is just a start: the path's own readConfig sets the one from its block.
    auto path = make<AimPath>(_page.get(), _aimTexture, smoothing);
    // Each new guide goes beneath those already made.
    janitor().addChildAt(*this, path, 0);
    return path;
}

void Aimer::readConfig() {
    const app::ConfigNode aim = app::Config::at("sim_ui.animation.aim");
    _showAimLine = aim["aim_line.show"].boolean(false);
    _showCannonAimLine = aim["cannon_aim_line.show"].boolean(false);
    _showLockedAimLine = aim["locked_aim_line.show"].boolean(false);
    _showArc = aim["arc.show"].boolean(false);
    _aimStopsAtMouse = aim["aim_line.stop_at_mouse"].boolean(false);
    _aimStopsAtArc = aim["aim_line.stop_at_arc"].boolean(false);
    _cannonStopsAtMouse = aim["cannon_aim_line.stop_at_mouse"].boolean(false);
    _cannonStopsAtArc = aim["cannon_aim_line.stop_at_arc"].boolean(false);
    _aimTexture = aim["aim_line.texture"].text("");
    // Without a texture of its own, the ready state looks the same as the normal one.
    _readyTexture = aim["aim_line.ready_to_fire_texture"].text(_aimTexture);

    const scene::Smoothing smoothing =
        _parent.options().textureSmoothing == "none" ? scene::Smoothing::None : scene::Smoothing::Bilinear;
    // The order of creation fixes the stacking: the locked line ends up on top, then the aim line,
    // the cannon line and the arc. A guide that exists already is kept, and a further call just
    // reads its settings again.
    if (_showLockedAimLine && !_lockedAimPath) {
        _lockedAimPath = makePath(smoothing);
    }
    if (_showAimLine && !_aimPath) {
        _aimPath = makePath(smoothing);
    }
    if (_showCannonAimLine && !_cannonAimPath) {
        _cannonAimPath = makePath(smoothing);
    }
    if (_showArc && !_aimArc) {
        _aimArc = make<AimArc>();
        janitor().addChildAt(*this, _aimArc, 0);
    }

    if (_aimArc) {
        _aimArc->readConfig(aim["arc"]);
    }
    if (_aimPath) {
        _aimPath->readConfig(aim["aim_line"]);
    }
    if (_cannonAimPath) {
        _cannonAimPath->readConfig(aim["cannon_aim_line"]);
    }
    if (_lockedAimPath) {
        _lockedAimPath->readConfig(aim["locked_aim_line"]);
    }
    _built = true;
}

void Aimer::sync(const simulation::Sim& sim) {
    if (!_page) {
        // The guides are built from the aim page, which the screen loads before the race starts.
        return;
    }
    if (!_built) {
        readConfig();
    }
    const bool locked = sim.cannon().isLocked();
    // Predictions are requested just for guides that exist. The arc needs both aim and barrel, so
    // neither pointer is null where a guide below uses it; target stays null unless a shot is
    // locked.
    const simulation::Prediction* aim = _aimPath || _aimArc ? &sim.getAimPrediction() : nullptr;
    const simulation::Prediction* barrel = _cannonAimPath || _aimArc ? &sim.getCannonPositionPrediction() : nullptr;
    const simulation::Prediction* target = _lockedAimPath && locked ? &sim.getTargetPrediction() : nullptr;

    // Everything is shown first and the cases below hide what does not apply. Without this step, a
    // guide hidden by an earlier sync would stay hidden.
    for (const auto& guide :
         {std::static_pointer_cast<scene::Node>(_aimArc), std::static_pointer_cast<scene::Node>(_aimPath),
          std::static_pointer_cast<scene::Node>(_cannonAimPath),
          std::static_pointer_cast<scene::Node>(_lockedAimPath)}) {
        if (guide) {
            guide->setVisible(true);
        }
    }

    if (aim || barrel) {
        // The aim prediction is preferred, and the barrel's serves when there is neither an aim
        // line nor an arc.
        measureFirstRun((aim ? aim : barrel)->output.path);
    }
    if (_aimPath) {
        if (sim.cannon().readyToFire()) {
            _aimPath->setTexture(_readyTexture);
            if (_cannonAimPath) {
                // Once the cannon is ready the aim line stands alone, but this is decided only if
                // there is an aim line.
                _cannonAimPath->setVisible(false);
            }
        } else {
            _aimPath->setTexture(_aimTexture);
        }
        _aimPath->sync(aim->output.path);
    }
    if (_cannonAimPath) {
        // The largest count among the active actions wins: 2 and 4 give 4. As NO_OVERRIDE is -1, a
        // count of 0 also overrides and leaves no line. The override must be set before the path's
        // sync, which reads it as its cap.
        int most = AimPath::NO_OVERRIDE;
        for (const simulation::AbilityAction& action : sim.activeActions()) {
            if (const auto* lines = action.as<simulation::ShowAimLinesAction>()) {
                most = std::max(most, lines->maxLines);
            }
        }
        if (most == AimPath::NO_OVERRIDE) {
            _cannonAimPath->clearMaxLinesOverride();
        } else {
            _cannonAimPath->setMaxLinesOverride(most);
        }
        _cannonAimPath->sync(barrel->output.path);
    }
    if (_lockedAimPath) {
        if (target) {
            _lockedAimPath->sync(target->output.path);
        } else {
            _lockedAimPath->setVisible(false);
        }
    }
    if (_aimArc) {
        _aimArc->setPosition(_origin.x, _origin.y);
        _aimArc->setupArc(aim->input.dir, barrel->input.dir);
        _aimArc->setLength(_aimArc->maxLength());
    }
}

void Aimer::measureFirstRun(const simulation::LinePath& path) {
    const std::vector<simulation::SimVector>& points = path.waypoints();
    // With fewer than two points there is no run to measure: the length is 0, and the origin is
    // the single point or, for an empty path, a default vector.
    if (points.size() < 2) {
        _origin = points.empty() ? simulation::SimVector{} : points[0];
        _firstRunLength = 0;
        return;
    }
    _origin = points[0];
    const bool firstLeft = runsLeft(points[0], points[1]);
    simulation::SimVector end = points.back();
    for (std::size_t w = 1; w + 1 < points.size(); ++w) {
        if (runsLeft(points[w - 1], points[w]) != firstLeft) {
            end = points[w - 1];
            break;
        }
    }
    _firstRunLength = _origin.dist(end);
}

// The arc rule goes before the pointer rule. For a reach of 100 and an arc limit of 80 it returns
// 80, while the pointer rule alone returns 105. If the arc rule is on but there is no arc, the
// pointer rule decides. With the pointer off the board, or the option off, there is no limit.
double Aimer::limitFor(bool stopAtMouse, bool stopAtArc, double reach) const {
    if (!_parent.options().aimLineStopsAtMouse || !_parent.mouseInSimArea()) {
        return AimPath::NO_LIMIT;
    }
    if (stopAtArc && _aimArc) {
        return _aimArc->getCappedArcDist(reach);
    }
    return stopAtMouse ? reach + POINTER_ALLOWANCE : AimPath::NO_LIMIT;
}

void Aimer::update(double delta) {
    if (!_built) {
        return;
    }
    double reach = 0;
    if (_aimArc || _aimPath || _cannonAimPath) {
        // A pointer 120 away on a measured length of 200 gives a reach of 120, and one 300 away
        // gives 200. Off the board the whole length counts.
        reach = _firstRunLength;
        if (_parent.mouseInSimArea()) {
            const simulation::SimVector mouse = _parent.mousePos();
            reach = std::min(_origin.dist(mouse), _firstRunLength);
        }
    }
    if (_aimPath) {
        _aimPath->setMaxLength(limitFor(_aimStopsAtMouse, _aimStopsAtArc, reach));
    }
    if (_cannonAimPath) {
        _cannonAimPath->setMaxLength(limitFor(_cannonStopsAtMouse, _cannonStopsAtArc, reach));
    }
    if (_aimArc) {
        _aimArc->setLength(reach);
    }
    for (AimPath* path : {_cannonAimPath.get(), _aimPath.get(), _lockedAimPath.get()}) {
        if (path) {
            path->update(delta);
        }
    }
}

} // namespace controls::sim
