#pragma once

#include <functional>

namespace zintar::display {

/// Holds calls back while an installed application is inactive, and makes them, in order, when it returns.
class DeactivateSafeCallback {
public:
    /// Wraps `func`. A held call keeps copies of its arguments; it may outlive its target, so pass a function that
    /// has been through Janitor::guard.
    template <class... Arguments, class Function>
    static std::function<void(Arguments...)> create(Function func) {
        return [func = std::move(func)](const Arguments&... arguments) { call([=] { func(arguments...); }); };
    }

private:
    static void call(std::function<void()> function);
};

} // namespace zintar::display
