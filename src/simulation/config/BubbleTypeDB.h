#pragma once

#include "simulation/config/BubbleType.h"

#include <memory>

namespace simulation {

/// Owns the bubble types and finds them by code.
class BubbleTypeDB {
public:
    /// Throws for a code that no type has.
    const BubbleType& getType(std::string_view code) const;
    bool hasType(std::string_view code) const { return _byCode.contains(code); }
    /// In configuration order, those whose code a later type took over included.
    const std::vector<std::unique_ptr<BubbleType>>& types() const { return _types; }

    BubbleType& addType(BubbleType type);

private:
    std::vector<std::unique_ptr<BubbleType>> _types;
    std::map<std::string, const BubbleType*, std::less<>> _byCode;
};

} // namespace simulation
