#pragma once

#include "display/Alias.h"
#include "platform/NativeLayer.h"

#include <exception>
#include <functional>
#include <string>

namespace zintar::display {

/// The crash box. For as long as it lives it takes the window's uncaught errors; at the first it stops all sound,
/// shows the error above everything else and calls back. Later errors are ignored.
class UncaughtErrorEventHandler {
public:
    using Callback = std::function<void(const std::string& text)>;

    /// The box's size is in screen units.
    UncaughtErrorEventHandler(int width, int height, Callback callback = {});
    UncaughtErrorEventHandler(const UncaughtErrorEventHandler&) = delete;
    UncaughtErrorEventHandler& operator=(const UncaughtErrorEventHandler&) = delete;
    ~UncaughtErrorEventHandler();

    bool caught() const { return _caught; }

private:
    void onUncaughtError(const std::exception_ptr& error);

    platform::NativeTextBox _box;
    platform::NativeLayer::Handle _shownBox;
    Callback _callback;
    bool _caught = false;
};

} // namespace zintar::display
