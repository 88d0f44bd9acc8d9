/*
 * Records what an owner takes and gives it back through a list of steps. The first listener,
 * subscription or asset appends the step for its kind, so cleanup() runs these steps, mixed with
 * the owner's callbacks, in the order they were registered. The shared list doubles as a life
 * signal: dispose() or destruction drops it, and listeners tagged with it count as dead from then
 * on.
 */
#include "foundation/janitor/Janitor.h"

#include "foundation/assets/AssetManager.h"

#include <algorithm>
#include <utility>

namespace zintar::janitor {

Janitor::~Janitor() {
    cleanupEventListeners();
    cleanupSubscriptions();
    cleanupAssets();
}

void Janitor::listen(events::EventDispatcher& source, const events::Key& key, events::Listener listener) {
    registerOnce(_usesEventListeners, &Janitor::cleanupEventListeners);
    listener.lifetime = lifetime();
    _eventListeners.add(source.listeners(), key, std::move(listener));
}

void Janitor::listen(pubsub::Publisher& bus, const events::Key& key, events::Listener listener) {
    registerOnce(_usesSubscriptions, &Janitor::cleanupSubscriptions);
    listener.lifetime = lifetime();
    _subscriptions.add(bus.listeners(), key, std::move(listener));
}

std::shared_ptr<assets::Asset> Janitor::requestAsset(assets::AssetManager& assetManager, const std::string& assetURI) {
    registerOnce(_usesAssets, &Janitor::cleanupAssets);
    if (const auto held = _assets.find(assetURI); held != _assets.end()) {
        return held->second;
    }
    return _assets.emplace(assetURI, assetManager.requestAsset(assetURI)).first->second;
}

void Janitor::releaseAsset(const assets::Asset& asset) {
    const auto held = std::ranges::find_if(_assets, [&](const auto& entry) { return entry.second.get() == &asset; });
    if (held != _assets.end()) {
        held->second->release();
        _assets.erase(held);
    }
}

void Janitor::addCleanupCallback(std::function<void()> callback) {
    // Called for its effect: it makes the list if there is none yet.
    lifetime();
    _cleanupCallbacks->push_back(std::move(callback));
}

void Janitor::cleanup(bool full) {
    // A step that disposes the owner comes back here. The pass under way runs the remaining steps, each once.
    if (_cleaning) {
        return;
    }
    const std::weak_ptr<Steps> alive = _cleanupCallbacks;
    _cleaning = true;
    for (std::size_t i = 0; _cleanupCallbacks && i < _cleanupCallbacks->size(); ++i) {
        // A copy, since the step may add a callback, which can move the vector's elements, or
        // dispose the janitor, which destroys them.
        const auto step = (*_cleanupCallbacks)[i];
        try {
            step();
        } catch (...) {
            if (!alive.expired()) {
                _cleaning = false;
            }
            throw;
        }
        // Expired means that the step disposed or destroyed this janitor, so no member may be
        // touched from here on.
        if (alive.expired()) {
            return;
        }
    }
    _cleaning = false;
    if (full) {
        dispose();
    }
}

void Janitor::dispose() {
    _eventListeners.forget();
    _subscriptions.forget();
    _assets.clear();
    // Clearing the flags lets a later use register its steps anew, as the old steps go with the
    // list.
    _usesEventListeners = _usesSubscriptions = _usesAssets = _cleaning = false;
    _cleanupCallbacks.reset();
}

std::weak_ptr<const void> Janitor::lifetime() {
    if (!_cleanupCallbacks) {
        _cleanupCallbacks = std::make_shared<Steps>();
    }
    return _cleanupCallbacks;
}

void Janitor::registerOnce(bool& registered, void (Janitor::*step)()) {
    if (!std::exchange(registered, true)) {
        addCleanupCallback([this, step] { (this->*step)(); });
    }
}

void Janitor::cleanupEventListeners() {
    _eventListeners.undo();
}

void Janitor::cleanupSubscriptions() {
    _subscriptions.undo();
}

void Janitor::cleanupAssets() {
    // The table is emptied first, so a release that leads back here finds nothing to release
    // twice.
    for (const auto& [uri, asset] : std::exchange(_assets, {})) {
        asset->release();
    }
}

} // namespace zintar::janitor
