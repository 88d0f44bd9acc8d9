/*
 * Replaces the {expressions} in a text by their values. Each expression is parsed and computed in
 * a single pass with no tree in between: a method for each level of precedence calls the next
 * tighter one and consumes the front of the remaining text. Because of that single pass, a branch
 * that is not taken must still be read to find its end, and a flag turns off lookups, calls and
 * arithmetic meanwhile. Errors leave with the expression quoted, and the caller adds the location.
 */
#include "bake/macro/Expression.h"

#include "bake/core/BakeError.h"
#include "bake/macro/Functions.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace bake {

namespace {

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// Evaluates an expression while it reads it, by recursive descent from the loosest operator to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view source, const Variables& variables) : _rest(source), _variables(variables) {}

    Value evaluate() {
        Value value = conditional();
        skipBlanks();
        // Whatever the grammar could not use is an error, such as the px in \"2px\".
        if (!_rest.empty()) {
            throw std::runtime_error(fmt::format("unexpected \"{}\"", _rest));
        }
        return value;
    }

private:
    using Rule = Value (Evaluator::*)();

    /// A branch that is not taken is only read, so it may name unknown variables or divide by zero.
    Value branch(bool isTaken, Rule rule) {
        // A branch inside a dead one stays dead, even if its own test holds.
        const bool wasLive = std::exchange(_isLive, _isLive && isTaken);
        Value value = (this->*rule)();
        _isLive = wasLive;
        return value;
    }

    Value conditional() {
        Value test = disjunction();
        if (!accept("?")) {
            return test;
        }
        Value yes = branch(test.isTrue(), &Evaluator::conditional);
        expect(":");
        // Reading a whole conditional here makes chains group to the right: a ? b : c ? d : e
        // means a ? b : (c ? d : e).
        Value no = branch(!test.isTrue(), &Evaluator::conditional);
        return test.isTrue() ? yes : no;
    }

    Value disjunction() {
        Value left = conjunction();
        while (acceptWord("or")) {
            // The right side is dead once the left side holds, so it may name something that is
            // unknown in that case. The result is a truth value, not one of the operands.
            const Value right = branch(!left.isTrue(), &Evaluator::conjunction);
            left = Value(left.isTrue() || right.isTrue());
        }
        return left;
    }

    Value conjunction() {
        Value left = negation();
        while (acceptWord("and")) {
            const Value right = branch(left.isTrue(), &Evaluator::negation);
            left = Value(left.isTrue() && right.isTrue());
        }
        return left;
    }

    // Looser than a comparison, so not a == b means not (a == b).
    Value negation() { return acceptWord("not") ? Value(!negation().isTrue()) : comparison(); }

    Value comparison() {
        Value left = sum();
        if (accept("==")) {
            return left == sum();
        }
        if (accept("!=")) {
            return left != sum();
        }
        // The two-character forms must come before < and >, which would otherwise match and leave
        // the = behind. The word forms spare an XML attribute the escaped <. Comparisons do not
        // chain: in 1 < 2 < 3 the second < is left over and reported.
        if (accept("<=") || acceptWord("le")) {
            return apply(left, sum(), std::less_equal{});
        }
        if (accept(">=") || acceptWord("ge")) {
            return apply(left, sum(), std::greater_equal{});
        }
        if (accept("<") || acceptWord("lt")) {
            return apply(left, sum(), std::less{});
        }
        if (accept(">") || acceptWord("gt")) {
            return apply(left, sum(), std::greater{});
        }
        return left;
    }

    Value sum() {
        for (Value left = product();;) {
            if (accept("+")) {
                const Value right = product();
                // One operand that is not a number turns the sum into a join, decided anew at each
                // +. Going left to right, 1 + 2 + 'a' adds first and then joins, while 'a' + 1 + 2
                // joins twice.
                const bool isJoin = !left.isNumber() || !right.isNumber();
                left = isJoin ? Value::ofText(left.text() + right.text()) : apply(left, right, std::plus{});
            } else if (accept("-")) {
                left = apply(left, product(), std::minus{});
            } else {
                return left;
            }
        }
    }

    Value product() {
        for (Value left = signedTerm();;) {
            if (accept("*")) {
                left = apply(left, signedTerm(), std::multiplies{});
            } else if (accept("/")) {
                left = apply(left, signedTerm(), std::divides{});
            } else if (accept("%")) {
                // The remainder takes the sign of the divisor, unlike in C++: -1 % 4 is -1 - 4 *
                // floor(-0.25), which is 3. Indices that wrap around therefore work below zero
                // too.
                left = apply(left, signedTerm(), [](double a, double b) { return a - b * std::floor(a / b); });
            } else {
                return left;
            }
        }
    }

    Value signedTerm() { return accept("-") ? apply(0.0, signedTerm(), std::minus{}) : term(); }

    Value term() {
        if (accept("(")) {
            Value value = conditional();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // There is no escape, so a quoted text cannot contain a single quote.
            Value text = Value::ofText(std::string(takeWhile([](char c) { return c != '\''; })));
            expect("'");
            return text;
        }
        // The failed accepts above have already skipped the blanks. Testing the first character
        // keeps from_chars away from names such as inf or nan, which it would read as numbers.
        if (_rest.starts_with('.') || (!_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9')) {
            return literal();
        }
        return named(takeWhile(isWordCharacter));
    }

    Value literal() {
        double number = 0;
        // Moves on to where the number stopped. A lone dot is no number, so nothing is consumed
        // and it is reported as unexpected.
        _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), number).ptr - _rest.data());
        return number;
    }

    Value named(std::string_view name) {
        if (name.empty()) {
            throw std::runtime_error("a value is missing");
        }
        if (name == "true" || name == "false") {
            return Value::parse(std::string(name));
        }
        if (!accept("(")) {
            return _isLive ? _variables(name) : Value();
        }
        std::vector<Value> arguments;
        // At least one argument is read, so a call with empty brackets fails with a missing value.
        do {
            arguments.push_back(conditional());
        } while (accept(","));
        expect(")");
        return _isLive ? callFunction(name, arguments) : Value();
    }

    template <typename Operation>
    Value apply(const Value& left, const Value& right, Operation operation) const {
        // In a dead branch the operands may be mere placeholders, so they are not asked for
        // numbers.
        return _isLive ? Value(operation(left.number(), right.number())) : Value();
    }

    template <typename Predicate>
    std::string_view takeWhile(Predicate matches) {
        std::size_t length = 0;
        while (length < _rest.size() && matches(_rest[length])) {
            ++length;
        }
        // The exchange hands back the old view, of which the matched front is returned. It still
        // points into the source text.
        return std::exchange(_rest, _rest.substr(length)).substr(0, length);
    }

    void skipBlanks() {
        takeWhile([](unsigned char c) { return std::isspace(c) != 0; });
    }

    bool accept(std::string_view symbol) {
        skipBlanks();
        if (!_rest.starts_with(symbol)) {
            return false;
        }
        _rest.remove_prefix(symbol.size());
        return true;
    }

    bool acceptWord(std::string_view word) {
        skipBlanks();
        // A word must end where the operator does: in \"order\" the d after \"or\" goes on, so the
        // whole is left to be read as a name.
        const bool goesOn = _rest.size() > word.size() && isWordCharacter(_rest[word.size()]);
        return !goesOn && accept(word);
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) {
            throw std::runtime_error(fmt::format("\"{}\" is missing", symbol));
        }
    }

    std::string_view _rest;
    const Variables& _variables;
    bool _isLive = true;
};

Value evaluate(std::string_view source, const Variables& variables) {
    try {
        // BakeError is itself a runtime_error, so it has to be caught first; otherwise it would be
        // rewrapped and lose its type, and with it the mark that its location is known.
        return Evaluator(source, variables).evaluate();
    } catch (const BakeError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} in {{{}}}", error.what(), source));
    }
}

} // namespace

Value interpolate(std::string_view text, const Variables& variables) {
    // A text that is one expression and nothing else keeps the value as computed, without a detour
    // through text. In \"{a}{b}\" the first closing brace is not the last character, so it takes
    // the path below.
    if (text.starts_with('{') && !text.starts_with("{{") && text.find('}') == text.size() - 1) {
        return evaluate(text.substr(1, text.size() - 2), variables);
    }
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        // A doubled brace stands for a single one: \"{{x}\" gives \"{x}\", as a closing brace
        // outside an expression is copied unchanged.
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first closing brace ends the expression, even inside a quoted text.
        const auto close = text.find('}');
        if (close == text.npos) {
            throw std::runtime_error(fmt::format("\"}}\" is missing after {{{}", text));
        }
        result += evaluate(text.substr(0, close), variables).text();
        text.remove_prefix(close + 1);
    }
    // The joined text is parsed as a whole, so the pieces 1 and 2 are handed over as \"12\".
    return Value::parse(result.append(text));
}

} // namespace bake
