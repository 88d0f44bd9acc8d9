#pragma once

#include "foundation/util/Probability.h"
#include "simulation/config/LevelMap.h"

#include <vector>

namespace simulation {

/// A weighted table of bubble types.
using BubbleProbability = zintar::util::Probability<const BubbleType*>;

/// A rule that sprinkles one type of bubble over the rows of a level map.
class ExtraBubbleProbability {
public:
    /// `replaces` lists the contents that may be overwritten, null standing for an empty cell.
    ExtraBubbleProbability(const BubbleType& type, int per10000, std::vector<const BubbleType*> replaces);

    /// Makes one try for each cell of the row; a try that succeeds lands on the first fitting cell from a random one.
    void modifyLine(MapRow row, zintar::util::Random& random) const;

private:
    void place(MapRow row, std::size_t start) const;

    const BubbleType* _type;
    int _per10000;
    std::vector<const BubbleType*> _replaces;
};

} // namespace simulation
