#pragma once

#include "platform/Bytes.h"
#include "platform/Ticket.h"

#include <functional>
#include <string>

namespace platform {

using ErrorCallback = std::function<void(const std::string& reason)>;

/// Reads the game's own files. One of the two callbacks comes later, between frames, never from inside the call.
class Files {
public:
    virtual ~Files() = default;

    /// `url` is relative, like "assets/ui.png"; a query after "?" only serves to defeat caches.
    virtual Ticket fetch(const std::string& url, std::function<void(Bytes)> onData, ErrorCallback onError) = 0;
};

} // namespace platform
