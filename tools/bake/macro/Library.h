#pragma once

#include "bake/macro/Element.h"
#include "bake/macro/Value.h"

#include <deque>
#include <map>
#include <optional>

namespace bake {

/// A set of source files with the defines and constants that they share. Not for use from several threads.
class Library {
public:
    /// Throws if the file declares a name again; the rest of it is still added.
    void add(Element root);

    const std::deque<Element>& files() const { return _files; }
    const Element* findDefine(std::string_view name) const;

    /// Constants are worked out on first use, so the order of files does not matter.
    Value constant(std::string_view name) const;

private:
    struct Constant {
        const Element* let;
        std::optional<Value> value;
        bool isPending = false;
    };

    std::deque<Element> _files;
    std::map<std::string, const Element*, std::less<>> _defines;
    mutable std::map<std::string, Constant, std::less<>> _constants;
};

} // namespace bake
