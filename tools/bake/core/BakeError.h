#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A line of a source file.
struct Location {
    std::string file;
    int line = 0;

    std::string toString() const { return file + ":" + std::to_string(line); }
};

/// A fault in a source, worded as a compiler would. Code that does not know where it is throws
/// std::runtime_error, and the first caller that does know turns it into this.
class BakeError : public std::runtime_error {
public:
    BakeError(const Location& where, const std::string& message)
        : std::runtime_error(where.toString() + ": " + message) {}

    /// The same fault, with a further line that says how it was reached.
    BakeError(const BakeError& cause, const Location& where, const std::string& note)
        : std::runtime_error(std::string(cause.what()) + "\n    " + where.toString() + ": " + note) {}
};

/// Runs `action`, blaming `where` for any failure that has no location yet.
template <typename Action>
auto blaming(const Location& where, Action action) {
    try {
        return action();
    } catch (const BakeError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw BakeError(where, error.what());
    }
}

} // namespace bake
