#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// The application's local storage: named records that outlive the process. Failures throw std::runtime_error.
class Store {
public:
    /// The largest record a store holds, far beyond any that the game writes: whatever is larger in a record's place
    /// is no record of its own, and is not read whole.
    static constexpr std::size_t LARGEST_RECORD = std::size_t{1} << 20;

    virtual ~Store() = default;

    /// Nothing when no such record was ever written; a record that exists and cannot be read is a failure, and so is
    /// anything in its place that is not a record (a pipe, a device, a folder) or larger than LARGEST_RECORD.
    virtual std::optional<Bytes> read(const std::string& name) = 0;

    /// Whether anything at all is in the record's place, found without reading it.
    virtual bool exists(const std::string& name) const = 0;

    /// Replaces a record as a whole: after a failure, or a kill at any moment, it is the old one or the new one. A
    /// record larger than LARGEST_RECORD is a failure.
    virtual void write(const std::string& name, ByteView record) = 0;

    /// Renames a record to a backup name that is not in use, and answers that name.
    virtual std::string setAside(const std::string& name) = 0;

    /// Where the player would find the record of that name, for a message.
    virtual std::string locate(const std::string& name) const = 0;
};

} // namespace platform
