/*
 * Maps handler names to shared functions and signals to ordered lists of those functions. Names
 * are resolved while a list is built, so sending a signal only walks pointers.
 */
#include "contexts/SignalTable.h"

namespace contexts {

void SignalTable::registerSignalHandler(HandlerName name, std::function<void()> func) {
    // A new pointer each time: lists keep the old function, and removal, which compares pointers,
    // matches only the one registered now.
    _handlers[name] = std::make_shared<const std::function<void()>>(std::move(func));
}

void SignalTable::setSignalHandlers(SignalName signal, HandlerNames names) {
    // Drops the list instead of emptying it, so a send that is still walking the old one finishes
    // it unchanged.
    clearSignalHandlers(signal);
    appendSignalHandlers(signal, names);
}

void SignalTable::appendSignalHandlers(SignalName signal, HandlerNames names) {
    std::shared_ptr<List>& list = _signals[signal];
    if (!list) {
        list = std::make_shared<List>();
    }
    for (const HandlerName name : names) {
        if (const auto handler = _handlers.find(name); handler != _handlers.end()) {
            list->push_back(handler->second);
        }
    }
}

void SignalTable::removeSignalHandlers(SignalName signal, HandlerNames names) {
    const auto list = _signals.find(signal);
    if (list == _signals.end()) {
        return;
    }
    for (const HandlerName name : names) {
        if (const auto handler = _handlers.find(name); handler != _handlers.end()) {
            std::erase(*list->second, handler->second);
        }
    }
}

void SignalTable::sendSignal(SignalName signal) {
    const auto found = _signals.find(signal);
    if (found == _signals.end()) {
        return;
    }
    // Held, and walked by index, because a handler may replace the list or add to it.
    const std::shared_ptr<const List> list = found->second;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Copied, so that the function stays alive if the list grows or drops it during the call.
        const Handler handler = (*list)[i];
        (*handler)();
    }
}

void SignalTable::clearSignals() {
    _handlers.clear();
    _signals.clear();
}

} // namespace contexts
