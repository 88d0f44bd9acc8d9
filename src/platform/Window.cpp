/*
 * A window and its listeners point at each other, and whichever ends first clears the other's
 * pointer. A listener belongs to one window at a time, so adding it while it has one does nothing.
 * Removal only blanks its place in the list.
 */
#include "platform/Window.h"

#include <algorithm>

namespace platform {

WindowListener::~WindowListener() {
    if (_window) {
        _window->removeListener(*this);
    }
}

Window::~Window() {
    for (WindowListener* listener : _listeners) {
        if (listener) {
            listener->_window = nullptr;
        }
    }
}

void Window::addListener(WindowListener& listener) {
    if (listener._window) {
        return;
    }
    listener._window = this;
    _listeners.push_back(&listener);
}

void Window::removeListener(WindowListener& listener) {
    if (listener._window != this) {
        return;
    }
    listener._window = nullptr;
    *std::ranges::find(_listeners, &listener) = nullptr;
}

void Window::guard(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        if (!_errorHandler) {
            throw;
        }
        // A copy, because the handler may take itself away.
        const ErrorHandler handler = _errorHandler;
        handler(std::current_exception());
    }
}

Window::Notifying::Notifying(Window& window) : _window(window) {
    ++_window._notifying;
}

Window::Notifying::~Notifying() {
    // Only the outermost notice closes the gaps; a nested one would shift the places that an outer
    // loop still counts by.
    if (--_window._notifying == 0) {
        std::erase(_window._listeners, nullptr);
    }
}

} // namespace platform
