#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>

namespace zintar::display::debug {

using Value = std::variant<std::monostate, bool, double, std::string>;
using Function = std::function<Value(std::span<const Value> arguments)>;

/// What cheat keys and cheat menus can do to the program, by name. An unknown name gives an empty function.
class IFunctionLibrary {
public:
    virtual ~IFunctionLibrary() = default;

    virtual Function getFunction(const std::string& name) = 0;
    /// Answers a number or a truth value.
    virtual Function getGetter(const std::string& name) = 0;
    /// Takes the new value as its last argument.
    virtual Function getSetter(const std::string& name) = 0;
};

} // namespace zintar::display::debug
