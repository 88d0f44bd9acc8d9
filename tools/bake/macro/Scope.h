#pragma once

#include "bake/macro/Library.h"

#include <utility>

namespace bake {

/// The variables in force at one place of an expansion. A name is looked for in the text around that place,
/// then among the callers, then among the constants. Scopes live on the stack and point to older ones.
class Scope {
public:
    /// One use of a define: the element, whose children <children/> stands for, and the scope it was in.
    struct Use {
        const Element* element = nullptr;
        const Scope* scope = nullptr;
    };

    explicit Scope(const Library& library) : _library(&library) {}

    /// For the children of an element.
    Scope nested() const;
    /// For the body of the define that `element` uses.
    Scope forCall(const Element& element) const;
    /// For <children/>: what their author could see comes before the variables of the define.
    Scope forChildren() const;

    void bind(std::string name, Value value);
    bool bindsItself(std::string_view name) const { return findOwn(name) != nullptr; }
    const Use& use() const { return _use; }

    Value evaluate(std::string_view text) const;

private:
    const Value* findOwn(std::string_view name) const;
    Value lookUp(std::string_view name) const;

    const Library* _library;
    const Scope* _outer = nullptr;
    const Scope* _caller = nullptr;
    Use _use;
    std::vector<std::pair<std::string, Value>> _variables;
};

} // namespace bake
