#pragma once

#include "display/animation/AnimationContainer.h"
#include "foundation/util/MultiObjectPool.h"

#include <typeinfo>

namespace zintar::display::animation {

/// A container whose animations come from a pool and go back to it when they leave. Its destructor leaves the pool
/// alone, so either may go first; call clear() to give back what still runs.
///
///     using Animations = PooledAnimationContainer<Bubble, AlphaAnimation<Bubble>, DropAnimation>;
///     Animations::Pool pool;
template <class Object, class... Kinds>
class PooledAnimationContainer : public AnimationContainer<Object> {
public:
    using Pool = util::MultiObjectPool<Kinds...>;

    explicit PooledAnimationContainer(Pool& pool)
        : AnimationContainer<Object>([&pool](Animation<Object>& anim) { giveBack(pool, anim); }), _pool(&pool) {}

    /// Not started yet. The fields of its kind are as its last user left them.
    template <class Kind>
    Kind& alloc(Object* object = nullptr) {
        Kind& anim = *_pool->template alloc<Kind>();
        anim.setObject(object);
        return anim;
    }

    /// For an animation that was never started.
    void free(Animation<Object>& anim) { giveBack(*_pool, anim); }

private:
    static void giveBack(Pool& pool, Animation<Object>& anim) {
        (..., (typeid(anim) == typeid(Kinds) ? pool.free(static_cast<Kinds*>(&anim)) : void()));
    }

    Pool* _pool;
};

} // namespace zintar::display::animation
