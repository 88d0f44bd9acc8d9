#pragma once

#include "models/ai/PredictionResult.h"

#include <string>
#include <vector>

namespace models {

/// A fixed number of candidate shots, the best first.
class ResultList {
public:
    /// Makes it `size` entries long, all reset.
    void setup(int size) { _entries.assign(size, PredictionResult{}); }
    /// The entries keep their other fields, which the aimer still reads.
    void invalidate();
    /// Equal entries keep their order.
    void sort();
    /// Puts `candidate` in the place of one of this list's entries, and sorts.
    void replace(PredictionResult& entry, const PredictionResult& candidate);

    int size() const { return static_cast<int>(_entries.size()); }
    PredictionResult& operator[](int index) { return _entries[index]; }
    const PredictionResult& operator[](int index) const { return _entries[index]; }
    const PredictionResult& best() const { return _entries.front(); }
    PredictionResult& worst() { return _entries.back(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<PredictionResult> _entries;
};

/// One line for the console.
std::string resultToString(const PredictionResult& result);

} // namespace models
