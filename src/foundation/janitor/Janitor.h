#pragma once

#include "foundation/events/EventDispatcher.h"
#include "foundation/janitor/Registrations.h"
#include "foundation/pubsub/Publisher.h"

#include <functional>
#include <map>
#include <string>

namespace zintar::assets {
class Asset;
class AssetManager;
} // namespace zintar::assets

namespace zintar::janitor {

/// An owner's clean-up registry: it records the listeners, subscriptions and assets taken through it, ignores
/// repeats, and gives all of them back in one call. Its destructor gives them back too, but runs none of the owner's
/// own callbacks, since the owner is half gone by then.
///
/// A `listener` is an owner and its member (`this, &Screen::onClick`) or a lambda.
class Janitor {
public:
    using AssetTable = std::map<std::string, std::shared_ptr<assets::Asset>, std::less<>>;

    Janitor() = default;
    virtual ~Janitor();
    Janitor(const Janitor&) = delete;
    Janitor& operator=(const Janitor&) = delete;

    template <class T, class... Callable>
    void addEventListener(events::EventDispatcher& source, const events::EventType<T>& type, Callable... listener) {
        listen(source, type.key(), events::makeListener<T>(std::move(listener)...));
    }

    template <class T, class Owner, class Member>
    void removeEventListener(events::EventDispatcher& source, const events::EventType<T>& type, Owner* owner,
                             Member member) {
        _eventListeners.remove(source.listeners(), type.key(), events::ListenerId(owner, member));
    }

    template <class T>
    void removeAllEventListeners(events::EventDispatcher& source, const events::EventType<T>& type) {
        _eventListeners.removeAll(source.listeners(), type.key());
    }

    template <class T, class... Callable>
    void subscribe(pubsub::Publisher& bus, const pubsub::Topic<T>& topic, Callable... listener) {
        listen(bus, topic.key(), events::makeListener<T>(std::move(listener)...));
    }

    template <class T, class Owner, class Member>
    void unsubscribe(pubsub::Publisher& bus, const pubsub::Topic<T>& topic, Owner* owner, Member member) {
        _subscriptions.remove(bus.listeners(), topic.key(), events::ListenerId(owner, member));
    }

    template <class T>
    void unsubscribeAll(pubsub::Publisher& bus, const pubsub::Topic<T>& topic) {
        _subscriptions.removeAll(bus.listeners(), topic.key());
    }

    // The same three for a topic that knows its bus, as the application's do.

    template <class Topic, class... Callable>
        requires requires { Topic::bus(); }
    void subscribe(const Topic& topic, Callable... listener) {
        subscribe(Topic::bus(), topic, std::move(listener)...);
    }

    template <class Topic, class Owner, class Member>
    void unsubscribe(const Topic& topic, Owner* owner, Member member) {
        unsubscribe(Topic::bus(), topic, owner, member);
    }

    template <class Topic>
    void unsubscribeAll(const Topic& topic) {
        unsubscribeAll(Topic::bus(), topic);
    }

    /// Holds one reference to the asset, however often it is asked for.
    std::shared_ptr<assets::Asset> requestAsset(assets::AssetManager& assetManager, const std::string& assetURI);
    void releaseAsset(const assets::Asset& asset);
    const AssetTable& assets() const { return _assets; }

    void addCleanupCallback(std::function<void()> callback);

    /// Undoes everything, kind by kind in the order of first use. A step may clean up or destroy this janitor.
    /// With `full` the owner counts as disposed; otherwise the steps stay, and run again next time.
    void cleanup(bool full = true);

    /// Forgets everything without undoing it.
    virtual void dispose();

    /// Expires when the owner is disposed or destroyed.
    std::weak_ptr<const void> lifetime();

    /// Wraps a callback that somebody else will keep, so that it does nothing once the owner has been disposed.
    template <class Function>
    auto guard(Function function) {
        return [alive = lifetime(), function = std::move(function)](auto&&... arguments) {
            if (!alive.expired()) {
                function(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    using Steps = std::vector<std::function<void()>>;

    void listen(events::EventDispatcher& source, const events::Key& key, events::Listener listener);
    void listen(pubsub::Publisher& bus, const events::Key& key, events::Listener listener);
    void registerOnce(bool& registered, void (Janitor::*step)());

    void cleanupEventListeners();
    void cleanupSubscriptions();
    void cleanupAssets();

    Registrations _eventListeners;
    Registrations _subscriptions;
    AssetTable _assets;
    /// Shared only so that its expiry can tell others that this janitor has been disposed.
    std::shared_ptr<Steps> _cleanupCallbacks;
    bool _usesEventListeners = false;
    bool _usesSubscriptions = false;
    bool _usesAssets = false;
    bool _cleaning = false;
};

} // namespace zintar::janitor
