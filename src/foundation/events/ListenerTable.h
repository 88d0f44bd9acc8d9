#pragma once

#include "foundation/events/Listener.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace zintar::events {

/// The listeners of one bus or dispatcher. A listener may change the table, or destroy it, while it is being called:
/// removal builds a new list, so a send that is under way keeps the one it started with.
class ListenerTable {
public:
    /// Appends the listener unless it is there already.
    void add(const Key& key, Listener listener);
    void remove(const Key& key, const ListenerId& id);
    void removeAll(const Key& key);
    void clear() { _entries.clear(); }

    bool has(const Key& key) const;
    bool has(const Key& key, const ListenerId& id) const;
    std::size_t size() const;
    /// Goes up with every listener added to any table, so that whoever looks for listeners in many places can tell
    /// when the answer it found may have changed. Removals leave it.
    static std::uint64_t additions() { return _additions.load(std::memory_order_relaxed); }

    /// Calls the listeners present now, oldest first. Allocates nothing.
    void call(const Key& key, Event& event, const void* datum) const;

private:
    using List = std::vector<std::shared_ptr<const Listener>>;

    struct Entry {
        Key key;
        std::shared_ptr<List> listeners;
    };

    static inline std::atomic<std::uint64_t> _additions;

    std::vector<Entry> _entries;
};

} // namespace zintar::events
