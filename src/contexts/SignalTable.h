#pragma once

#include "contexts/Flow.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace contexts {

/// Named handlers, and for each signal the ordered list of them that it runs. A name is looked up when it is put into a
/// list, and skipped without a word if nothing is registered under it then.
class SignalTable {
public:
    using HandlerNames = std::initializer_list<HandlerName>;

    /// Lists that were wired earlier keep the function they have.
    void registerSignalHandler(HandlerName name, std::function<void()> func);

    void setSignalHandlers(SignalName signal, HandlerNames names);
    void appendSignalHandlers(SignalName signal, HandlerNames names);
    /// Removes every occurrence.
    void removeSignalHandlers(SignalName signal, HandlerNames names);
    void clearSignalHandlers(SignalName signal) { _signals.erase(signal); }

    /// Runs the handlers in order, depth first. One that is appended meanwhile runs too.
    void sendSignal(SignalName signal);

protected:
    ~SignalTable() = default;

    void clearSignals();

private:
    using Handler = std::shared_ptr<const std::function<void()>>;
    using List = std::vector<Handler>;

    std::map<HandlerName, Handler> _handlers;
    std::map<SignalName, std::shared_ptr<List>> _signals;
};

} // namespace contexts
