#pragma once

#include "controls/sim/Bubble.h"
#include "foundation/util/ObjectPool.h"

namespace controls::sim {

/// The render bubbles of one owner. Their addresses stay valid until the factory goes.
class BubbleFactory {
public:
    static constexpr int RESERVED = 200;

    /// `settings` must outlive the factory.
    explicit BubbleFactory(const BubbleSettings& settings) : _settings(settings) { _pool.reserve(RESERVED); }
    ~BubbleFactory() { dispose(); }
    BubbleFactory(const BubbleFactory&) = delete;
    BubbleFactory& operator=(const BubbleFactory&) = delete;

    Bubble& create(int id, const simulation::BubbleType& type, BubbleAnimationPool& animPool) {
        Bubble& bubble = *_pool.alloc();
        bubble.construct(id, type, animPool, _settings);
        return bubble;
    }
    void destroy(Bubble& bubble) { _pool.free(&bubble); }
    void clear() { _pool.clear(); }
    /// Gives back every animation of every record it made. The records themselves go with the factory.
    void dispose() {
        _pool.clear();
        for (int slot = 0; slot < _pool.reserved(); ++slot) {
            if (Bubble* bubble = _pool.get(slot)) {
                bubble->dispose();
            }
        }
    }
    int allocCount() const { return _pool.allocCount(); }

private:
    const BubbleSettings& _settings;
    zintar::util::ObjectPool<Bubble> _pool;
};

} // namespace controls::sim
