#pragma once

#include <optional>
#include <string>

namespace bake {

/// What a variable holds or an expression gives: a text, which may also read as a number.
class Value {
public:
    Value() = default;
    /// Throws for infinity and NaN, which a renderer would silently skip.
    Value(double number);

    /// A text that stays one, whatever it looks like.
    static Value ofText(std::string text);
    /// The text of an attribute: "12" and "true" (which is 1) are numbers as well.
    static Value parse(std::string text);

    bool isNumber() const { return _number.has_value(); }
    /// Throws if this is no number.
    double number() const;
    std::string text() const;
    /// False for 0, "false" and the empty text.
    bool isTrue() const;

    bool operator==(const Value& other) const;

private:
    std::optional<double> _number;
    std::string _text;
};

} // namespace bake
