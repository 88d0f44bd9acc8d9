#pragma once

#include "foundation/logging/Logger.h"

namespace zintar::logging {

/// Keeps this run's lines in a record of the local store, as the JSON list "data", written anew for every line.
class SharedObjectHandler : public Handler {
public:
    explicit SharedObjectHandler(std::string recordName) : _recordName(std::move(recordName)) {}

    void handlePrint(const std::string& line) override;

private:
    std::string _recordName;
    std::vector<std::string> _lines;
};

} // namespace zintar::logging
