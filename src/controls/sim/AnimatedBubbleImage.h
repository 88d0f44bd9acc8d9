#pragma once

#include "simulation/config/BubbleType.h"

#include <string>
#include <vector>

namespace controls::sim {

/// The pictures of a bubble type in turn, each for its own seconds.
class AnimatedBubbleImage {
public:
    AnimatedBubbleImage() = default;
    explicit AnimatedBubbleImage(const std::vector<simulation::BubbleImageInterval>& animationSequence) {
        setup(animationSequence);
    }

    /// Starts on the first picture.
    void setup(const std::vector<simulation::BubbleImageInterval>& animationSequence);
    /// Catches up over as many pictures as the seconds cover.
    void update(double delta);
    /// Jumps to a random point of the cycle.
    void randomizeTime();
    double getTotalTime() const;
    void dispose() { _frames.clear(); }

    int nameCount() const { return static_cast<int>(_frames.size()); }
    const std::string& imageName() const { return _imageName; }
    int index() const { return _index; }

private:
    std::vector<simulation::BubbleImageInterval> _frames;
    std::string _imageName;
    int _index = 0;
    double _countdown = 0;
};

} // namespace controls::sim
