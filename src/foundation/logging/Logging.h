#pragma once

#include "foundation/logging/Logger.h"

namespace zintar::logging {

/// The program's one Logger. Everything but `initialize` needs `initialize` to have run.
class Logging {
public:
    Logging() = delete;

    /// Replaces any earlier logger.
    static void initialize(bool storeHistory = true);
    /// Closes the handlers, which must not outlive the host.
    static void dispose();

    static void addTag(const std::string& name, bool enabled) { logger().addTag(name, enabled); }
    static void enableTag(const std::string& name, bool enabled = true) { logger().enableTag(name, enabled); }
    static void print(const std::string& tag, const std::string& text) { logger().print(tag, text); }
    static void print(const std::string& tag, const std::vector<std::string>& words) { logger().print(tag, words); }
    static void addHandler(std::unique_ptr<Handler> handler) { logger().addHandler(std::move(handler)); }

private:
    static Logger& logger();
};

} // namespace zintar::logging
