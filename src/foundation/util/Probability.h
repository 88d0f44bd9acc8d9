#pragma once

#include "foundation/util/Numbers.h"
#include "foundation/util/Random.h"

#include <optional>
#include <span>
#include <vector>

namespace zintar::util {

/// Values with integer weights, from which one is chosen with one draw.
template <class Value>
class Probability {
public:
    struct Entry {
        Value value;
        int weight;
    };

    void addProbability(Value value, int weight) {
        _entries.push_back({std::move(value), weight});
        _probabilitySum = wrappingAdd(_probabilitySum, weight);
    }

    void clear() {
        _entries.clear();
        _probabilitySum = 0;
    }

    int probabilitySum() const { return _probabilitySum; }
    std::span<const Entry> entries() const { return _entries; }

    /// Nothing when no entry has weight. The draw is made even then, so that the stream never depends on the table.
    std::optional<Value> randomValue(Random& random) const {
        const int draw = random.randInt();
        int rest = _probabilitySum == 0 ? 0 : draw % _probabilitySum;
        for (const Entry& entry : _entries) {
            rest = wrappingSubtract(rest, entry.weight);
            if (rest < 0) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<Entry> _entries;
    int _probabilitySum = 0;
};

} // namespace zintar::util
