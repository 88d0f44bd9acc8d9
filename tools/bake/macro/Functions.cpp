/*
 * Holds the table of functions that expressions may call and the one entry point that looks a name
 * up, checks the argument count and runs the match. The longer functions stand on their own above
 * the table and the rest are lambdas inside it. They index their arguments without checking, so
 * they rely on callFunction having compared the count first.
 */
#include "bake/macro/Functions.h"

#include "bake/core/Colour.h"
#include "bake/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace bake {

namespace {

using Arguments = const std::vector<Value>&;

constexpr double DEGREE = std::numbers::pi / 180;
// Used as an arity, 0 means "at least two", so the table has no way to describe a function without
// arguments.
constexpr std::size_t TWO_OR_MORE = 0;

struct Function {
    std::size_t arity;
    Value (*apply)(Arguments);
};

/// FNV-1a of the seed's text, then the SplitMix64 finaliser, so that neighbouring seeds are unrelated.
Value random(Arguments a) {
    // The seed is hashed as text, so computed numbers that print alike to five decimals give the
    // same result.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char c : a[0].text()) {
        hash = (hash ^ c) * 0x100000001B3;
    }
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EB;
    // The top 53 bits, as many as a double holds exactly, are scaled by 2^-53, which gives a
    // result from 0 up to but not including 1.
    return std::ldexp(static_cast<double>((hash ^ (hash >> 31)) >> 11), -53);
}

// The first argument decides the kind: mix(10, 20, 0.25) is 12.5, while a first argument that is
// no number makes both ends be read as colours.
Value mix(Arguments a) {
    if (a[0].isNumber()) {
        return std::lerp(a[0].number(), a[1].number(), a[2].number());
    }
    return Value::ofText(Colour::parse(a[0].text()).mixedWith(Colour::parse(a[1].text()), a[2].number()).toString());
}

Value pick(Arguments a) {
    const auto items = split(a[0].text(), ',');
    if (items.empty()) {
        throw std::runtime_error("pick from an empty list");
    }
    const auto count = std::ssize(items);
    const auto index = static_cast<std::ptrdiff_t>(std::floor(a[1].number()));
    // The remainder of a negative index is negative in C++, so the count is added before a second
    // remainder. With three items, index -1 gives -1, then 2, the last item, and index 4 gives 1.
    return Value::parse(items[(index % count + count) % count]);
}

// Angles go in and come out in degrees. Halves round upwards, so round(-2.5) is -2. A result such
// as sqrt(-1) is NaN, which the conversion to Value rejects by throwing.
const std::map<std::string_view, Function> FUNCTIONS = {
    {"sin", {1, [](Arguments a) -> Value { return std::sin(a[0].number() * DEGREE); }}},
    {"cos", {1, [](Arguments a) -> Value { return std::cos(a[0].number() * DEGREE); }}},
    {"tan", {1, [](Arguments a) -> Value { return std::tan(a[0].number() * DEGREE); }}},
    {"atan2", {2, [](Arguments a) -> Value { return std::atan2(a[0].number(), a[1].number()) / DEGREE; }}},
    {"sqrt", {1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }}},
    {"abs", {1, [](Arguments a) -> Value { return std::abs(a[0].number()); }}},
    {"floor", {1, [](Arguments a) -> Value { return std::floor(a[0].number()); }}},
    {"ceil", {1, [](Arguments a) -> Value { return std::ceil(a[0].number()); }}},
    {"round", {1, [](Arguments a) -> Value { return std::floor(a[0].number() + 0.5); }}},
    {"pow", {2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
    {"min", {TWO_OR_MORE, [](Arguments a) { return std::ranges::min(a, {}, &Value::number); }}},
    {"max", {TWO_OR_MORE, [](Arguments a) { return std::ranges::max(a, {}, &Value::number); }}},
    {"rand", {1, random}},
    {"mix", {3, mix}},
    {"pick", {2, pick}},
};

} // namespace

Value callFunction(std::string_view name, const std::vector<Value>& arguments) {
    const auto found = FUNCTIONS.find(name);
    if (found == FUNCTIONS.end()) {
        throw std::runtime_error(fmt::format("unknown function {}", name));
    }
    const auto [arity, apply] = found->second;
    if (arity == TWO_OR_MORE ? arguments.size() < 2 : arguments.size() != arity) {
        throw std::runtime_error(fmt::format("wrong number of arguments for {}", name));
    }
    return apply(arguments);
}

} // namespace bake
