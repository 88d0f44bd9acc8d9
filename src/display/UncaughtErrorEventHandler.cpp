/*
 * Hooks into the window's uncaught errors on construction and unhooks on destruction. The first
 * error silences the audio, is turned into text, shown in a native box and passed to the callback.
 */
#include "display/UncaughtErrorEventHandler.h"

#include "platform/Audio.h"
#include "platform/Media.h"
#include "platform/Window.h"

#include <utility>

namespace zintar::display {

namespace {

std::string textOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown Error";
    }
}

} // namespace

UncaughtErrorEventHandler::UncaughtErrorEventHandler(int width, int height, Callback callback)
    : _box{.text = {},
           .width = width,
           .height = height,
           .fontSize = 15,
           .textColour = 0xDDDDDD,
           .backgroundColour = 0,
           .alpha = 0.7},
      _callback(std::move(callback)) {
    // The handler is bound to this object's address, so the destructor has to clear it before the
    // object goes.
    platform::media().window.setUncaughtErrorHandler(
        std::bind_front(&UncaughtErrorEventHandler::onUncaughtError, this));
}

UncaughtErrorEventHandler::~UncaughtErrorEventHandler() {
    platform::media().window.setUncaughtErrorHandler({});
}

void UncaughtErrorEventHandler::onUncaughtError(const std::exception_ptr& error) {
    // The flag is set before any other work, so an error that arrives during the steps below
    // returns here and cannot start them again.
    if (std::exchange(_caught, true)) {
        return;
    }
    platform::media().audio.stopAll();
    _box.text = textOf(error);
    _shownBox = platform::media().nativeLayer.show(_box);
    if (_callback) {
        _callback(_box.text);
    }
}

} // namespace zintar::display
