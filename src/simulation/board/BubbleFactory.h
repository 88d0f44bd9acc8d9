#pragma once

#include "foundation/util/ObjectPool.h"
#include "simulation/Bubble.h"

namespace simulation {

/// Makes a board's bubbles from a pool and numbers them in creation order, which gives equal ids on every peer.
class BubbleFactory {
public:
    static constexpr int EXPECTED_BUBBLES = 200;

    BubbleFactory() { _pool.reserve(EXPECTED_BUBBLES); }

    Bubble& create(const BubbleType& type);
    void destroy(const Bubble& bubble) { _pool.free(&bubble); }
    /// Takes every bubble back and numbers from 0 again.
    void reset();

private:
    int getNextId();
    bool isLive(int id) const;

    zintar::util::ObjectPool<Bubble> _pool;
    int _nextId = 0;
    bool _idsWrapped = false;
};

} // namespace simulation
