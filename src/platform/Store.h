#pragma once

#include "platform/Bytes.h"

#include <optional>
#include <string>

namespace platform {

/// The application's local storage: named records that outlive the process. Failures throw std::runtime_error.
class Store {
public:
    virtual ~Store() = default;

    /// Nothing when no such record was ever written; a record that exists and cannot be read is a failure, and so is
    /// anything in its place that is not a record (a pipe, a device, a folder).
    virtual std::optional<Bytes> read(const std::string& name) = 0;

    /// Replaces a record as a whole: after a failure, or a kill at any moment, it is the old one or the new one.
    virtual void write(const std::string& name, ByteView record) = 0;

    /// Renames a record to a backup name that is not in use, and answers that name.
    virtual std::string setAside(const std::string& name) = 0;

    /// Where the player would find the record of that name, for a message.
    virtual std::string locate(const std::string& name) const = 0;
};

} // namespace platform
