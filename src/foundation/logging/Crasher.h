#pragma once

#include "platform/Extensions.h"

#include <functional>

namespace com::mordaneco::crasher {

/// Hands the text of a fatal error to the native crash reporter.
class Crasher {
public:
    using LogFunction = std::function<void(std::string_view)>;

    /// Throws where the platform has no crash reporter.
    explicit Crasher(LogFunction logFunction = {});

    void crash(std::string_view error);

private:
    void log(std::string_view text) const;

    LogFunction _logFunction;
    std::unique_ptr<platform::ExtensionContext> _context;
};

} // namespace com::mordaneco::crasher
