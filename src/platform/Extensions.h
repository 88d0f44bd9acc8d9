#pragma once

#include <memory>
#include <string_view>

namespace platform {

/// The crash reporter, whose one function "crash" takes the text of the error.
inline constexpr std::string_view CRASHER_ID = "com.mordaneco.crasher";

/// An open line to a native extension.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    virtual void call(std::string_view function, std::string_view argument) = 0;
};

/// The native extensions of an installed application.
class Extensions {
public:
    virtual ~Extensions() = default;

    /// Null where the platform has no such extension.
    virtual std::unique_ptr<ExtensionContext> open(std::string_view id, std::string_view contextType) = 0;
};

} // namespace platform
