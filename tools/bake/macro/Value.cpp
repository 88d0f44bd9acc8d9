/*
 * Implements a value that holds a text, a number or both. Numbers from calculations carry no text
 * and are formatted on demand, while parsed ones keep their spelling beside the number.
 */
#include "bake/macro/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake {

Value::Value(double number) : _number(number) {
    if (!std::isfinite(number)) {
        throw std::runtime_error("the result is not a finite number");
    }
}

Value Value::ofText(std::string text) {
    Value value;
    value._text = std::move(text);
    return value;
}

Value Value::parse(std::string text) {
    Value value = ofText(std::move(text));
    // The text is read where it finally lies, so the pointers below stay valid.
    const std::string& source = value._text;
    const char* end = source.data() + source.size();
    double number = 0;
    const auto result = std::from_chars(source.data(), end, number);
    // The whole text must be a number: "12px" stays a text. from_chars also accepts "inf" and
    // "nan", which the last test keeps out.
    if (result.ec == std::errc{} && result.ptr == end && std::isfinite(number)) {
        value._number = number;
    } else if (source == "true" || source == "false") {
        value._number = source == "true";
    }
    return value;
}

double Value::number() const {
    if (!_number) {
        throw std::runtime_error("\"" + _text + "\" is not a number");
    }
    return *_number;
}

std::string Value::text() const {
    if (!_number || !_text.empty()) {
        return _text;
    }
    // 2.5 goes from "2.50000" to "2.5", and 3 from "3.00000" to "3." to "3". A tiny negative
    // number ends as "-0", which becomes "0".
    std::string digits = fmt::format("{:.5f}", *_number);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') {
        digits.pop_back();
    }
    return digits == "-0" ? "0" : digits;
}

bool Value::isTrue() const {
    return _number ? *_number != 0 : !_text.empty();
}

bool Value::operator==(const Value& other) const {
    // Parsed "1.0" and "1" are equal as numbers, but a text made by ofText compares by spelling.
    return _number && other._number ? *_number == *other._number : text() == other.text();
}

} // namespace bake
