/*
 * Overwrites cells of a map row at random, drawing once for each cell and a second time, for the
 * starting column, whenever a try succeeds.
 */
#include "simulation/config/ExtraBubbleProbability.h"

#include <algorithm>

namespace simulation {

ExtraBubbleProbability::ExtraBubbleProbability(const BubbleType& type, int per10000,
                                               std::vector<const BubbleType*> replaces)
    : _type(&type), _per10000(per10000), _replaces(std::move(replaces)) {}

void ExtraBubbleProbability::modifyLine(MapRow row, zintar::util::Random& random) const {
    constexpr int TOTAL_WEIGHT = 10000;
    const int cells = static_cast<int>(row.size());
    for (int attempt = 0; attempt < cells; ++attempt) {
        if (random.randIndex(TOTAL_WEIGHT) < _per10000) {
            place(row, random.randIndex(cells));
        }
    }
}

// The scan wraps: in a row of 8, a start of 6 visits 6, 7, 0 and on to 5. When no cell fits, the
// row stays as it is.
void ExtraBubbleProbability::place(MapRow row, std::size_t start) const {
    for (std::size_t offset = 0; offset < row.size(); ++offset) {
        const BubbleType*& cell = row[(start + offset) % row.size()];
        if (std::ranges::find(_replaces, cell) != _replaces.end()) {
            cell = _type;
            return;
        }
    }
}

} // namespace simulation
