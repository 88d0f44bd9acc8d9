/*
 * Turns a list of waypoints into AimLine children, one for each run that keeps its horizontal
 * direction. sync lays out the lines and records their full lengths, setMaxLength shortens or
 * restores them from that record, and update scrolls the lines in use by one shared phase. Lines
 * are created on demand and kept for reuse, so those from _inUse on are hidden, not removed.
 */
#include "controls/sim/AimPath.h"

#include <cmath>

namespace controls::sim {

namespace {

bool runsLeft(simulation::SimVector from, simulation::SimVector to) {
    return to.x < from.x;
}

} // namespace

AimPath::AimPath(std::shared_ptr<scene::TextureAtlas> page, std::string textureName, scene::Smoothing smoothing)
    : _page(std::move(page)), _textureName(std::move(textureName)), _smoothing(smoothing) {}

void AimPath::readConfig(const zintar::config::ConfigNode& block) {
    _maxLines = block["max_lines"].integer();
    _speed = block["line_speed"].number();
    _fadeOut = block["line_fade_out_dist"].number();
    for (const std::shared_ptr<AimLine>& line : _lines) {
        line->setFadeOut(_fadeOut);
    }
    setTexture(block["texture"].text());
}

void AimPath::setTexture(const std::string& name) {
    // While there are no lines the name is still stored, and lineAt looks it up when it creates
    // one.
    if (name == _textureName && !_lines.empty()) {
        return;
    }
    _textureName = name;
    scene::TexturePtr texture = _page ? _page->getTexture(name) : nullptr;
    for (const std::shared_ptr<AimLine>& line : _lines) {
        line->setTexture(texture);
    }
}

AimLine& AimPath::lineAt(int index) {
    while (static_cast<int>(_lines.size()) <= index) {
        scene::TexturePtr texture = _page ? _page->getTexture(_textureName) : nullptr;
        _lines.push_back(add<AimLine>(std::move(texture), _smoothing, _fadeOut));
        // Both vectors grow together, so that an index valid in one is valid in the other.
        _lengths.push_back(0);
    }
    return *_lines[index];
}

void AimPath::sync(const simulation::LinePath& path) {
    _inUse = 0;
    // The lines return to full length below, so the old limit is forgotten; otherwise setMaxLength
    // would skip an unchanged value and leave them uncut.
    _lastMaxLength = NO_LIMIT;
    const std::vector<simulation::SimVector>& points = path.waypoints();
    const int cap = _maxLinesOverride != NO_OVERRIDE ? _maxLinesOverride : _maxLines;
    if (cap > 0 && points.size() >= 2) {
        simulation::SimVector start = points[0];
        const std::size_t last = points.size() - 1;
        for (std::size_t w = 1; w <= last; ++w) {
            // Testing for the last point first keeps points[w + 1] inside the list. For x values
            // 0, 5, 10, 5 the lines run from 0 to 10 and from 10 to 5; the point at 5 on the way
            // out ends none.
            const bool endsLine = w == last || runsLeft(points[w - 1], points[w]) != runsLeft(points[w], points[w + 1]);
            if (!endsLine) {
                continue;
            }
            const double dx = points[w].x - start.x;
            const double dy = points[w].y - start.y;
            AimLine& line = lineAt(_inUse);
            line.setPosition(start.x, start.y);
            // From straight up, clockwise; every leg of a predicted path climbs.
            line.setRotation(std::atan(dx / -dy));
            const double length = std::sqrt(dx * dx + dy * dy);
            line.setLength(length);
            line.setAnimTime(_phase);
            line.setVisible(true);
            _lengths[_inUse] = length;
            if (++_inUse == cap) {
                break;
            }
            start = points[w];
        }
    }
    for (std::size_t i = _inUse; i < _lines.size(); ++i) {
        _lines[i]->setVisible(false);
    }
}

void AimPath::update(double delta) {
    _phase -= delta * _speed;
    // The texture repeats, so whole steps do not show: a phase of -2.2 becomes 0.8.
    while (_phase < 0) {
        _phase += 1;
    }
    for (int i = 0; i < _inUse; ++i) {
        _lines[i]->setAnimTime(_phase);
    }
}

void AimPath::setMaxLength(double length) {
    if (_inUse == 0 || length == _lastMaxLength) {
        return;
    }
    _lastMaxLength = length;
    // NO_LIMIT is negative and would pass as a very short length without its own test. With a
    // first line of 100, a limit of 40 cuts it and hides the rest, while 120 restores them all.
    const bool cut = length != NO_LIMIT && length < _lengths[0];
    _lines[0]->setLength(cut ? length : _lengths[0]);
    for (int i = 1; i < _inUse; ++i) {
        _lines[i]->setVisible(!cut);
    }
}

} // namespace controls::sim
