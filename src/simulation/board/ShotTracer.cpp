#include "simulation/board/ShotTracer.h"

#include "foundation/util/Numbers.h"
#include "simulation/Bubble.h"
#include "simulation/Prediction.h"
#include "simulation/config/SimConfig.h"
#include "simulation/grid/Grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace simulation {

namespace {

/// Even a level aim climbs, or it would bounce for ever.
constexpr double MIN_CLIMB = 0.01;
/// In radii: how far around a stretch cells are looked at, and how near a shot comes to a cell to count as entering it.
constexpr double SEARCH_MARGIN = 2.005;
constexpr double CELL_REACH = 1.01;
/// How many rows below, and columns beside, the bubble it hits a shot may come to rest.
constexpr int LANDING_RANGE = 2;
/// How much wider than the reach the band is in which cells are tested against a stretch.
constexpr double LINE_MARGIN = 1.05;

/// When a point that leaves `p` with velocity `v` first comes within `dist` of `q`; negative for never, and when it
/// starts within. Tidying this algebra would change its rounding.
double collisionTime(SimVector p, SimVector v, SimVector q, double dist) {
    const double a = v.dot(v);
    const double linear = 2 * v.dot(q - p);
    const double disc =
        linear * linear + 4 * (dist * dist + q.x * (2 * p.x - q.x) - p.x * p.x + q.y * (2 * p.y - q.y) - p.y * p.y) * a;
    if (disc < 0) {
        return -1;
    }
    return -(std::sqrt(disc) / 2 + v.dot(p - q)) / a;
}

/// The part of the board whose cells one straight stretch is tested against.
struct SearchBox {
    double left;
    double right;
    double top;
    double bottom;
};

/// The columns from `first` to `last`, both included.
struct ColumnRange {
    int first;
    int last;
};
constexpr ColumnRange ANY_COLUMN{0, std::numeric_limits<int>::max()};

/// The columns whose centres may come within a reach of the line that a stretch follows. A centre at a horizontal
/// distance d from the line lies d |v.y| / |v| from it. The band is wider than that by a margin that dwarfs any
/// rounding, so that for every cell that it leaves out the discriminant of `collisionTime` is negative.
class LineBand {
public:
    LineBand(SimVector start, SimVector velocity, double reach, double radius)
        : _perColumn(1 / (2 * radius)),
          _slope(velocity.x / velocity.y * _perColumn),
          _origin((start.x - radius) * _perColumn - start.y * _slope),
          _halfWidth(reach * LINE_MARGIN * velocity.len() / std::abs(velocity.y) * _perColumn),
          _useful(std::isfinite(_origin) && std::isfinite(_slope) && std::isfinite(_halfWidth)) {}

    /// For the row at height `y` whose centres begin `xOffset` right of a long row's.
    ColumnRange columns(double y, double xOffset, int lastCol) const {
        if (!_useful) {
            return {0, lastCol};
        }
        const double crossing = _origin + y * _slope - xOffset * _perColumn;
        const auto clamped = [lastCol](double column) {
            return std::clamp(column, -1.0, static_cast<double>(lastCol + 1));
        };
        // Ceiling and floor by truncation, which costs less than the library's on a plain x86-64.
        const double first = clamped(crossing - _halfWidth);
        const double last = clamped(crossing + _halfWidth);
        const int firstCol = static_cast<int>(first) + (static_cast<int>(first) < first ? 1 : 0);
        const int lastColNear = static_cast<int>(last) - (static_cast<int>(last) > last ? 1 : 0);
        return {std::max(0, firstCol), std::min(lastCol, lastColNear)};
    }

private:
    double _perColumn;
    /// In columns.
    double _slope;
    double _origin;
    double _halfWidth;
    bool _useful;
};

/// The first bubble that a stretch touches, and when; with no bubble, the stretch's whole duration.
struct Contact {
    const Bubble* bubble;
    double time;
};

/// A stretch of the flight, kept so that its landing cell can be looked for when it matters.
struct Stretch {
    SimVector start;
    SimVector velocity;
    /// As the contact left it.
    SearchBox box;
    Contact contact;
    /// How many bubbles the shot had destroyed before it.
    std::size_t destroyed;
};

/// Only the last stretch that enters an empty cell decides where the shot rests, so the earlier ones wait: this many.
constexpr std::size_t WAITING_STRETCHES = 4;

/// One run of `predictPath`.
class ShotTracer {
public:
    ShotTracer(Prediction& prediction, const SimConfig& config, const Grid& grid)
        : _input(prediction.input),
          _output(prediction.output),
          _config(config),
          _grid(grid),
          _margin(config.bubbleRadius * SEARCH_MARGIN),
          _start(config.shotOrigin) {}

    void run() {
        _output.clear();
        _output.speed = _input.speed;
        _output.dir = {_input.dir.x, std::min(_input.dir.y, -MIN_CLIMB)};
        _velocity = _output.dir * _input.speed;
        _compression = std::abs(_velocity.x / _input.speed) * _config.maxBounceCompression;
        logWaypoint(_start);
        while (flyOneStretch()) {
        }
    }

private:
    /// Answers whether the shot flies on.
    bool flyOneStretch() {
        const double toCeiling = std::abs((_start.y - _config.bubbleRadius) / _velocity.y);
        const double toWall = _velocity.x == 0 ? toCeiling + 1 : timeToWall();
        const bool wallFirst = toWall < toCeiling;
        const Contact contact = findNextPos(wallFirst ? toWall : toCeiling);
        const SimVector end = _start + _velocity * contact.time;
        const double duration = _input.logPath && _bounced ? leaveWall(contact.time) : contact.time;

        if (contact.bubble == nullptr && wallFirst) {
            bounce(duration, end);
        } else if (contact.bubble != nullptr && contact.bubble->type->destroyedOnContact) {
            passThrough(duration, *contact.bubble);
        } else {
            stop(duration, end, contact.bubble);
            return false;
        }
        _start = end;
        return true;
    }

    double timeToWall() const {
        const double inset = _config.bubbleRadius - _compression;
        const double distance = _velocity.x < 0 ? _start.x - inset : _config.width() - _start.x - inset;
        return std::abs(distance / _velocity.x);
    }

    double squashTime() const { return std::abs(_compression / _velocity.x); }

    /// Logs the slow start of a stretch that begins squashed against a wall, and answers the time that remains.
    double leaveWall(double duration) {
        const double squash = squashTime();
        if (squash >= duration) {
            return duration * _config.bounceSlowdown;
        }
        _time += squash * _config.bounceSlowdown;
        _start = _start + _velocity * squash;
        logWaypoint(_start);
        return duration - squash;
    }

    void bounce(double duration, SimVector turningPoint) {
        if (_input.logPath) {
            const double freeFlight = duration - squashTime();
            _time += freeFlight;
            logWaypoint(_start + _velocity * freeFlight);
            _time += squashTime() * _config.bounceSlowdown;
            logWaypoint(turningPoint);
        } else {
            _time += duration;
        }
        ++_output.banks;
        _output.dir.x = -_output.dir.x;
        _velocity.x = -_velocity.x;
        _bounced = true;
    }

    void passThrough(double duration, const Bubble& bubble) {
        _time += duration;
        _output.destroyedBubbles.push_back(&bubble);
        _output.destroyedTimes.push_back(_time);
        _output.destroyedAbility |= bubble.type->abilitySpinner;
        _bounced = false;
    }

    void stop(double duration, SimVector end, const Bubble* hit) {
        _time += duration;
        logWaypoint(end);
        _output.outCell = lastLandingCell();
        if (_output.outCell.valid()) {
            snapToGrid();
        } else if (hit != nullptr) {
            _output.outCell = _grid.getClosestNeighbour(hit->gridPos, end, true).value_or(NO_CELL);
        }
        scalePath();
        _output.collisionBubble = hit;
        _output.pos = _start;
        _output.destroyed = static_cast<int>(_output.destroyedBubbles.size());
        _output.valid = true;
    }

    void logWaypoint(SimVector point) {
        if (_input.logPath) {
            _output.path.addWaypoint(point, _time);
        }
    }

    /// Marches for at most `duration`, and keeps the stretch to look for its landing cell later.
    Contact findNextPos(double duration) {
        const SimVector end = _start + _velocity * duration;
        SearchBox box{std::min(_start.x, end.x) - _margin, std::max(_start.x, end.x) + _margin,
                      std::min(_start.y, end.y) - _margin, std::max(_start.y, end.y) + _margin};
        const Contact contact = findContact(box, duration, end.x > _start.x);
        keepStretch({_start, _velocity, box, contact, _output.destroyedBubbles.size()});
        return contact;
    }

    /// Each contact shrinks the box around it. That lets a rare shot brush past a nearer bubble, as it does on peers.
    Contact findContact(SearchBox& box, double duration, bool movesRight) const {
        const double reach = _config.bubbleCollisionRadius + _config.bubbleRadius;
        Contact contact{nullptr, duration};
        const int lastRow = _grid.getMaxOccupiedRow();
        scan(_start, _velocity, box, lastRow, reach, ANY_COLUMN, [&](GridPos, SimVector centre, const Bubble* bubble) {
            if (isPassable(bubble, _output.destroyedBubbles.size())) {
                return;
            }
            const double time = collisionTime(_start, _velocity, centre, reach);
            if (!precedes(time, contact)) {
                return;
            }
            contact = {bubble, time};
            box.top = std::max(box.top, centre.y - _margin);
            if (movesRight) {
                box.right = std::min(box.right, centre.x + _margin);
            } else {
                box.left = std::max(box.left, centre.x - _margin);
            }
        });
        return contact;
    }

    void keepStretch(const Stretch& stretch) {
        if (_waiting == _stretches.size()) {
            // The oldest cannot wait any longer; it still counts only if no later one enters a cell.
            if (const std::optional<GridPos> cell = landingCell(_stretches.front())) {
                _earlierLanding = *cell;
            }
            std::shift_left(_stretches.begin(), _stretches.end(), 1);
            --_waiting;
        }
        _stretches[_waiting++] = stretch;
    }

    GridPos lastLandingCell() const {
        for (std::size_t i = _waiting; i-- > 0;) {
            if (const std::optional<GridPos> cell = landingCell(_stretches[i])) {
                return *cell;
            }
        }
        return _earlierLanding;
    }

    /// The empty cell that a stretch enters last, if any.
    std::optional<GridPos> landingCell(const Stretch& stretch) const {
        const Bubble* hit = stretch.contact.bubble;
        const int lastRow = hit != nullptr ? hit->row() + LANDING_RANGE : _grid.height();
        const double reach = _config.bubbleRadius * CELL_REACH;
        const ColumnRange columns =
            hit != nullptr ? ColumnRange{hit->col() - LANDING_RANGE, hit->col() + LANDING_RANGE} : ANY_COLUMN;
        double latest = -1;
        std::optional<GridPos> landing;
        scan(stretch.start, stretch.velocity, stretch.box, lastRow, reach, columns,
             [&](GridPos cell, SimVector centre, const Bubble* bubble) {
                 if (!isPassable(bubble, stretch.destroyed)) {
                     return;
                 }
                 const double time = collisionTime(stretch.start, stretch.velocity, centre, reach);
                 if (precedes(time, stretch.contact) && time > latest) {
                     latest = time;
                     landing = cell;
                 }
             });
        return landing;
    }

    /// A time lies within the stretch, and strictly before its contact if it has one.
    static bool precedes(double time, const Contact& contact) {
        return time >= 0 && (contact.bubble != nullptr ? time < contact.time : time <= contact.time);
    }

    /// Visits in row-major order the cells whose centres lie in a box, which may shrink meanwhile, and among `columns`.
    /// It passes over those that lie so far from the stretch's line that their `collisionTime` with `reach` is -1.
    template <class Visit>
    void scan(SimVector start, SimVector velocity, const SearchBox& box, int lastRow, double reach, ColumnRange columns,
              Visit visit) const {
        const LineBand band(start, velocity, reach, _config.bubbleRadius);
        for (int row = 0; row <= std::min(lastRow, _grid.height() - 1); ++row) {
            const double y = _grid.getPos(row, 0).y;
            if (y > box.bottom) {
                break;
            }
            if (y < box.top) {
                continue;
            }
            const ColumnRange near = band.columns(y, _grid.getRowXOffset(row), _grid.getColsInRow(row) - 1);
            const std::span<Bubble* const> cells = _grid.getRow(row);
            for (int col = std::max(near.first, columns.first); col <= std::min(near.last, columns.last); ++col) {
                const SimVector centre = _grid.getPos(row, col);
                if (centre.x > box.right) {
                    break;
                }
                if (centre.x >= box.left) {
                    visit(GridPos{row, col}, centre, cells[col]);
                }
            }
        }
    }

    /// A cell's content is nothing, or a bubble among the first `destroyed` that the shot has destroyed.
    bool isPassable(const Bubble* bubble, std::size_t destroyed) const {
        const auto earlier = std::span(_output.destroyedBubbles).first(destroyed);
        return bubble == nullptr ||
               (bubble->type->destroyedOnContact && std::ranges::find(earlier, bubble) != earlier.end());
    }

    /// A shot that hugs a wall can miss the inset cell of a short row and would rest, unattached, one row too low.
    void snapToGrid() {
        const auto [row, col] = _output.outCell;
        const bool atWall = col == 0 || col == _config.cols - 1;
        if (row == 0 || !atWall || _grid.hasNeighbour(_output.outCell)) {
            return;
        }
        const GridPos above{row - 1, std::max(0, col - 1)};
        if (isPassable(_grid.at(above), _output.destroyedBubbles.size())) {
            _output.outCell = above;
        }
    }

    /// Slows the flight just enough for it to end on a tick.
    void scalePath() {
        const double endTime = _output.path.endTime();
        if (endTime != 0) {
            const double tick = _config.deltaTime();
            _output.path.scale(zintar::util::toInt(std::ceil(endTime / tick)) * tick / endTime);
        }
    }

    const PredictionInput& _input;
    PredictionOutput& _output;
    const SimConfig& _config;
    const Grid& _grid;
    double _margin;
    SimVector _start;
    SimVector _velocity;
    /// How far the bubble sinks into a wall.
    double _compression = 0;
    double _time = 0;
    bool _bounced = false;
    std::array<Stretch, WAITING_STRETCHES> _stretches{};
    std::size_t _waiting = 0;
    /// From stretches that could not wait.
    GridPos _earlierLanding = NO_CELL;
};

} // namespace

void predictPath(Prediction& prediction, const SimConfig& config, const Grid& grid) {
    ShotTracer(prediction, config, grid).run();
}

} // namespace simulation
