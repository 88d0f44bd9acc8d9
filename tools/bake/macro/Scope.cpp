/*
 * Builds the chains of scopes that an expansion walks through and resolves names along them.
 * Scopes refer to each other by plain pointers, so the scope that a new one is made from must
 * outlive it.
 */
#include "bake/macro/Scope.h"

#include "bake/macro/Expression.h"

namespace bake {

Scope Scope::nested() const {
    Scope scope(*_library);
    scope._outer = this;
    scope._caller = _caller;
    scope._use = _use;
    return scope;
}

// The new scope has no outer one, so the define's own variables are searched before those of the
// place that uses it.
Scope Scope::forCall(const Element& element) const {
    Scope scope(*_library);
    scope._caller = this;
    scope._use = {&element, this};
    return scope;
}

// Needs a scope inside a define, as the use must have a scope. The chain there is searched first
// and this scope takes the role of caller.
Scope Scope::forChildren() const {
    Scope scope = _use.scope->nested();
    scope._caller = this;
    return scope;
}

void Scope::bind(std::string name, Value value) {
    _variables.emplace_back(std::move(name), std::move(value));
}

Value Scope::evaluate(std::string_view text) const {
    return interpolate(text, [this](std::string_view name) { return lookUp(name); });
}

const Value* Scope::findOwn(std::string_view name) const {
    // Searching backwards lets the latest binding of a name win.
    for (auto variable = _variables.rbegin(); variable != _variables.rend(); ++variable) {
        if (variable->first == name) {
            return &variable->second;
        }
    }
    return nullptr;
}

Value Scope::lookUp(std::string_view name) const {
    for (const Scope* scope = this; scope != nullptr; scope = scope->_outer) {
        if (const Value* value = scope->findOwn(name)) {
            return *value;
        }
    }
    // Only the starting scope's caller is followed, which is why nested() copies it.
    return _caller != nullptr ? _caller->lookUp(name) : _library->constant(name);
}

} // namespace bake
