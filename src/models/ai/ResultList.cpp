/*
 * Keeps the candidate shots ranked in place, so that the front is the best and the back is the one
 * to displace.
 */
#include "models/ai/ResultList.h"

#include <fmt/format.h>

#include <utility>

namespace models {

void ResultList::invalidate() {
    for (PredictionResult& entry : _entries) {
        entry.valid = false;
    }
}

// An insertion sort: the list is short and nearly in order, and std::stable_sort would allocate.
void ResultList::sort() {
    for (int next = 1; next < size(); ++next) {
        // A tie stops the walk, as do two invalid entries. Scores 5, 3, 4 need one swap.
        for (int i = next; i > 0 && _entries[i].ranksBefore(_entries[i - 1]); --i) {
            std::swap(_entries[i], _entries[i - 1]);
        }
    }
}

// Sorting moves the values, so afterwards `entry` may refer to a different result.
void ResultList::replace(PredictionResult& entry, const PredictionResult& candidate) {
    entry = candidate;
    sort();
}

std::string resultToString(const PredictionResult& result) {
    return fmt::format("a: {: .3f} s: {:.3f} e: {:.3f} ({}, {}) p: {} d: {} dty:{} cs: {} b: {}", result.angle,
                       result.score, result.ease, result.row, result.col, result.popped, result.dropped,
                       result.destroyed, result.chainSize, result.banks);
}

} // namespace models
