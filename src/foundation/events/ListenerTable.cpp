/*
 * Files listeners by key in a flat list and calls them in the order added. Adding appends to a
 * key's shared list in place, while removing one listener swaps in a filtered copy. A call holds a
 * share of the list it began with, so it can outlive both changes and the table itself.
 */
#include "foundation/events/ListenerTable.h"

#include <algorithm>

namespace zintar::events {

void ListenerTable::add(const Key& key, Listener listener) {
    // A dead listener does not count as present, so the same owner and member can be added again
    // before it is removed.
    if (has(key, listener.id)) {
        return;
    }
    auto entry = std::ranges::find(_entries, key, &Entry::key);
    if (entry == _entries.end()) {
        entry = _entries.insert(entry, {key, std::make_shared<List>()});
    }
    entry->listeners->push_back(std::make_shared<const Listener>(std::move(listener)));
    _additions.fetch_add(1, std::memory_order_relaxed);
}

void ListenerTable::remove(const Key& key, const ListenerId& id) {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    if (entry == _entries.end()) {
        return;
    }
    // The old list goes last: what a lambda has captured may use this table as it dies.
    const auto old = entry->listeners;
    entry->listeners = std::make_shared<List>(*old);
    std::erase_if(*entry->listeners, [&](const auto& listener) { return listener->id == id; });
    // No empty list is left behind, which lets has(key) answer by finding the entry alone.
    if (entry->listeners->empty()) {
        _entries.erase(entry);
    }
}

void ListenerTable::removeAll(const Key& key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
}

bool ListenerTable::has(const Key& key) const {
    return std::ranges::find(_entries, key, &Entry::key) != _entries.end();
}

bool ListenerTable::has(const Key& key, const ListenerId& id) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    return entry != _entries.end() && std::ranges::any_of(*entry->listeners, [&](const auto& listener) {
               return listener->id == id && !listener->dead();
           });
}

std::size_t ListenerTable::size() const {
    std::size_t count = 0;
    for (const Entry& entry : _entries) {
        count += entry.listeners->size();
    }
    return count;
}

void ListenerTable::call(const Key& key, Event& event, const void* datum) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    if (entry == _entries.end()) {
        return;
    }
    const std::shared_ptr<const List> listeners = entry->listeners;
    // Fixed up front because add() may grow this same list: a listener added during the call waits
    // for the next one.
    const std::size_t count = listeners->size();
    for (std::size_t i = 0; i < count && !event._stoppedAtOnce; ++i) {
        const Listener& listener = *(*listeners)[i];
        if (!listener.dead()) {
            listener.call(event, datum);
        }
    }
}

} // namespace zintar::events
