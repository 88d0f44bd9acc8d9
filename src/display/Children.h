#pragma once

#include "scene/Node.h"

#include <concepts>
#include <memory>
#include <vector>

namespace zintar::assets {
class Loader;
}

namespace zintar::display {

/// What a Sprite owns and disposes with itself: nodes, bare loaders, anything with a dispose(). The load passes walk it
/// too. Being here does not attach a node, and the owner names its children with typed members of its own.
class Children {
public:
    struct Entry {
        std::shared_ptr<void> object;
        void (*dispose)(void* object);
        scene::Node* node = nullptr;
        zintar::assets::Loader* loader = nullptr;
    };

    template <class T>
    void add(const std::shared_ptr<T>& child) {
        Entry entry{child, [](void* object) { static_cast<T*>(object)->dispose(); }};
        if constexpr (std::derived_from<T, scene::Node>) {
            entry.node = child.get();
        } else if constexpr (std::is_convertible_v<T*, zintar::assets::Loader*>) {
            entry.loader = child.get();
        }
        _entries.push_back(std::move(entry));
    }

    /// Gives a child up without disposing it.
    void remove(const std::shared_ptr<const void>& child);

    bool empty() const { return _entries.empty(); }
    /// A copy, oldest first, which stays good while hooks add and remove children.
    std::vector<Entry> snapshot() const { return _entries; }

    void disposeAll();

private:
    std::vector<Entry> _entries;
};

} // namespace zintar::display
