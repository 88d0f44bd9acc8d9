#pragma once

#include "simulation/SimVector.h"

namespace simulation {

/// A motion through board space, with a clock that runs from 0 to its end time.
class Path {
public:
    virtual ~Path() = default;

    virtual SimVector getPosAt(double time) const = 0;
    /// Seconds.
    virtual double getEndTime() const = 0;

    SimVector getStartPos() const { return getPosAt(0); }
    /// The position at the path's current time.
    SimVector pos() const { return getPosAt(_time); }

    /// Moves the clock, at most to the end, and answers whether it is there.
    bool advance(double delta);
    /// Where the path will be `delta` seconds on, held at its end, and whether that is the end. Views draw between
    /// ticks with this.
    bool peekAhead(SimVector& out, double delta) const;
    void reset() { _time = 0; }

private:
    double _time = 0;
};

} // namespace simulation
