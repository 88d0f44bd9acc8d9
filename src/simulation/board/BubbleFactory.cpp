/*
 * Takes bubbles from a pool and gives each the next number of a counter; once that counter has
 * wrapped, a scan of the live bubbles keeps an id from being held twice.
 */
#include "simulation/board/BubbleFactory.h"

#include <limits>
#include <utility>

namespace simulation {

Bubble& BubbleFactory::create(const BubbleType& type) {
    int id = getNextId();
    while (_idsWrapped && isLive(id)) {
        id = getNextId();
    }
    Bubble& bubble = *_pool.alloc();
    bubble.construct(id, type);
    return bubble;
}

void BubbleFactory::reset() {
    _pool.clear();
    _nextId = 0;
    _idsWrapped = false;
}

int BubbleFactory::getNextId() {
    // Incrementing the largest int would overflow, so that id is still handed out and 0 follows
    // it.
    if (_nextId < std::numeric_limits<int>::max()) {
        return _nextId++;
    }
    _idsWrapped = true;
    return std::exchange(_nextId, 0);
}

bool BubbleFactory::isLive(int id) const {
    for (int slot = _pool.begin(); slot != decltype(_pool)::END; slot = _pool.next(slot)) {
        if (_pool.get(slot)->id == id) {
            return true;
        }
    }
    return false;
}

} // namespace simulation
