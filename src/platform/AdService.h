#pragma once

#include <functional>
#include <string>

namespace platform {

/// A source of interstitial advertisements.
class AdService {
public:
    enum class Event { Cached, Shown, Dismissed, Failed };

    virtual ~AdService() = default;

    virtual void start(const std::string& appId, const std::string& signature) = 0;
    /// Replaces the listener, which is called between frames; an empty one ends the listening.
    virtual void listen(std::function<void(Event)> listener) = 0;
    virtual void cacheInterstitial() = 0;
    virtual bool hasCachedInterstitial() const = 0;
    virtual void showInterstitial() = 0;
};

} // namespace platform
