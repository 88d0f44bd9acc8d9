#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zintar::logging {

/// Somewhere for log lines to go.
class Handler {
public:
    virtual ~Handler() = default;

    virtual void handlePrint(const std::string& /*line*/) {}
};

/// Drops every line.
class TraceHandler : public Handler {};

/// Prints lines under tags that are switched on or off. With the history kept, a late handler still sees the whole run.
class Logger {
public:
    explicit Logger(bool storeHistory = true) : _storeHistory(storeHistory) {}

    void addTag(const std::string& name, bool enabled) { _tags[name] = enabled; }
    /// Ignores a tag that was never added.
    void enableTag(const std::string& name, bool enabled = true);

    void print(const std::string& tag, const std::string& text) { print(tag, std::vector{text}); }
    /// Joins the words with blanks; prints nothing for none.
    void print(const std::string& tag, const std::vector<std::string>& words);

    void addHandler(std::unique_ptr<Handler> handler);

private:
    std::map<std::string, bool> _tags;
    bool _storeHistory;
    std::vector<std::string> _history;
    std::vector<std::unique_ptr<Handler>> _handlers;
};

} // namespace zintar::logging
