#pragma once

#include <stdexcept>

namespace zintar::util {

/// A failure with a plain message. One that nobody catches ends up in the crash box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file or a connection failed.
class IOError : public Error {
public:
    using Error::Error;
};

} // namespace zintar::util
