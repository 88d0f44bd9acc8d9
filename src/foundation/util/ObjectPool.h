#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace zintar::util {

/// A class that wants to be emptied when its pool takes it back.
template <class T>
concept IPoolable = requires(T& item) { item.disposeLight(); };

/// Reusable instances of one class, at addresses that stay valid until the pool is destroyed.
/// An instance comes back as its last user left it, apart from what its `disposeLight`, if any, has emptied.
template <class T>
class ObjectPool {
public:
    /// What `begin` and `next` answer when no further slot is in use.
    static constexpr int END = -1;

    T* alloc() {
        if (_allocCount == reserved()) {
            return take(_slots.emplace_back());
        }
        while (_slots[_allocIterator].inUse) {
            _allocIterator = (_allocIterator + 1) % reserved();
        }
        return take(_slots[_allocIterator]);
    }

    /// Ignores an instance that is already free or that belongs elsewhere.
    void free(const T* item) {
        const auto slot = std::find_if(_slots.begin(), _slots.end(),
                                       [item](const Slot& candidate) { return candidate.item.get() == item; });
        if (slot != _slots.end() && slot->inUse) {
            release(static_cast<int>(slot - _slots.begin()));
        }
    }

    /// Takes back every instance in use.
    void clear() {
        for (int i = begin(); i != END; i = next(i)) {
            release(i);
        }
        _allocIterator = 0;
    }

    /// Prepares slots; their instances are still made on first use.
    void reserve(int size) { _slots.resize(std::max(size, reserved())); }
    int reserved() const { return static_cast<int>(_slots.size()); }
    int allocCount() const { return _allocCount; }

    /// `for (int i = begin(); i != END; i = next(i))` walks the instances in use, and may free them on the way.
    int begin() const { return next(END); }
    int next(int slot) const {
        for (int i = slot + 1; i < reserved(); ++i) {
            if (_slots[i].inUse) {
                return i;
            }
        }
        return END;
    }
    T* get(int slot) const { return _slots[slot].item.get(); }

private:
    struct Slot {
        std::unique_ptr<T> item;
        bool inUse = false;
    };

    T* take(Slot& slot) {
        if (!slot.item) {
            slot.item = std::make_unique<T>();
        }
        slot.inUse = true;
        ++_allocCount;
        return slot.item.get();
    }

    void release(int slot) {
        if constexpr (IPoolable<T>) {
            _slots[slot].item->disposeLight();
        }
        _slots[slot].inUse = false;
        --_allocCount;
        _allocIterator = std::min(_allocIterator, slot);
    }

    std::vector<Slot> _slots;
    int _allocIterator = 0;
    int _allocCount = 0;
};

} // namespace zintar::util
