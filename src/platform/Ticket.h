#pragma once

#include <memory>

namespace platform {

/// A claim on callbacks that the host will make later. Dropping the ticket cancels them.
class [[nodiscard]] Ticket {
public:
    /// The host's half, which tells whether the callbacks are still wanted.
    using Stub = std::weak_ptr<const void>;

    Ticket() = default;
    Ticket(Ticket&&) = default;
    Ticket& operator=(Ticket&&) = default;

    static Ticket issue() {
        Ticket ticket;
        ticket._claim = std::make_shared<char>();
        return ticket;
    }

    Stub stub() const { return _claim; }
    void cancel() { _claim.reset(); }

private:
    std::shared_ptr<const void> _claim;
};

} // namespace platform
