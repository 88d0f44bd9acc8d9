#pragma once

#include "foundation/util/ObjectPool.h"

#include <tuple>

namespace zintar::util {

/// One pool for each of several classes. Asking for a class that is not listed does not compile.
template <class... Classes>
class MultiObjectPool {
public:
    template <class T>
    T* alloc() {
        return pool<T>().alloc();
    }
    template <class T>
    void free(const T* item) {
        pool<T>().free(item);
    }
    template <class T>
    void clear() {
        pool<T>().clear();
    }

private:
    template <class T>
    ObjectPool<T>& pool() {
        return std::get<ObjectPool<T>>(_pools);
    }

    std::tuple<ObjectPool<Classes>...> _pools;
};

} // namespace zintar::util
