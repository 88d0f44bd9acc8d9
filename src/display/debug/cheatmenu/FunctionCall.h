#pragma once

#include "display/debug/IFunctionLibrary.h"

#include <vector>

namespace zintar::display::debug::cheatmenu {

/// A function of the library bound to fixed arguments. Without a function, calling it does nothing.
class FunctionCall {
public:
    FunctionCall() = default;
    FunctionCall(Function function, std::vector<Value> fixedArguments)
        : _function(std::move(function)), _fixedArguments(std::move(fixedArguments)) {}

    explicit operator bool() const { return static_cast<bool>(_function); }

    Value call() const { return _function ? _function(_fixedArguments) : Value{}; }

    /// With one more argument after the fixed ones.
    Value call(Value last) const {
        FunctionCall extended = *this;
        extended._fixedArguments.push_back(std::move(last));
        return extended.call();
    }

    /// The result as a number: 1 for true, and 0 for whatever else is none.
    double number() const {
        const Value result = call();
        if (const double* value = std::get_if<double>(&result)) {
            return *value;
        }
        return result == Value(true) ? 1 : 0;
    }

private:
    Function _function;
    std::vector<Value> _fixedArguments;
};

} // namespace zintar::display::debug::cheatmenu
