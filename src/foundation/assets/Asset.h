#pragma once

#include "foundation/events/EventDispatcher.h"

#include <any>
#include <memory>

namespace zintar::assets {

/// One loadable resource. The manager drops its data on the frame after the last reference is released.
class Asset : public events::EventDispatcher {
public:
    /// Follows every change of the data, its loss included.
    static constexpr events::EventType<Asset&> LOADED{"loaded"};

    /// The resource, as the type that its loader made; null until it is loaded.
    template <class T>
    std::shared_ptr<T> data() const {
        return loaded() ? std::any_cast<std::shared_ptr<T>>(_data) : nullptr;
    }

    /// `data` holds a std::shared_ptr, or nothing.
    void set_data(std::any data) {
        _data = std::move(data);
        dispatchEvent(LOADED, *this);
    }

    bool loaded() const { return _data.has_value(); }

    void acquire() { ++_referenceCount; }
    void release() { --_referenceCount; }
    int referenceCount() const { return _referenceCount; }

    void dispose() { set_data({}); }

    /// A batch is complete when its required assets are.
    bool required = false;

private:
    std::any _data;
    int _referenceCount = 0;
};

} // namespace zintar::assets
