/*
 * Walks the element tree of a source file, carries out the control elements and sends plain tags
 * and text to a Reader. Attributes are evaluated in the current scope before a tag is emitted or a
 * define is used. A Reader receives a tag together with a callback that expands its content into
 * whichever inner Reader it passes. Errors gain the location of the nearest element and then one
 * note for each use of a define they pass through, from the inside out.
 */
#include "bake/macro/Expander.h"

#include "bake/core/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace bake {

namespace {

constexpr int MAX_DEPTH = 64;
constexpr double MAX_REPEATS = 100'000;
/// Lets a loop with a fractional step reach its inclusive end.
constexpr double STEP_TOLERANCE = 1e-9;
constexpr std::array GROUP_ATTRIBUTES{"transform", "opacity", "clip-path", "filter", "mask"};

Tag evaluate(const Element& element, const Scope& scope) {
    Tag tag{.name = element.name, .location = element.location};
    for (const auto& [name, text] : element.attributes) {
        tag.attributes.emplace_back(name, scope.evaluate(text));
    }
    return tag;
}

std::vector<Value> loopValues(const Tag& loop) {
    std::vector<Value> values;
    // A list wins over a range if both are given.
    if (const Value* list = loop.find("in")) {
        for (std::string& item : split(list->text(), ',')) {
            values.push_back(Value::parse(std::move(item)));
        }
        return values;
    }
    const double from = loop.get("from").number();
    const double step = loop.number("step", 1);
    // Index of the last turn. From 0 to 0.3 by 0.1 the quotient comes out just below 3, and the
    // tolerance still lets floor give 3, hence four turns. From 3 to 1 by -1 gives 2, hence three
    // turns; from 1 to 0 by 1 gives -1, hence none.
    const double last = std::floor((loop.get("to").number() - from) / step + STEP_TOLERANCE);
    if (step == 0 || last > MAX_REPEATS) {
        throw std::runtime_error("the loop does not end");
    }
    for (int index = 0; index <= last; ++index) {
        // Multiplying instead of adding up the step keeps rounding errors from growing with each
        // turn.
        values.emplace_back(from + index * step);
    }
    return values;
}

/// Walks source elements and hands the plain ones to a reader.
class Expander {
public:
    Expander(const Library& library, Reader& reader, int depth) : _library(library), _reader(reader), _depth(depth) {}

    void expandTopLevel(const Element& file) const {
        Scope scope(_library);
        scope.bind("uid", 0.0);
        std::optional<bool> lastTest;
        for (const Element& child : file.children) {
            // Defines and lets at the top level produce no output at this point. Elsewhere a let
            // is bound when the walk reaches it.
            if (child.name != "define" && child.name != "let") {
                blaming(child.location, [&] { expand(child, scope, lastTest); });
            }
        }
    }

private:
    // The children share one scope, so a let serves the siblings after it. The memory of the last
    // test starts empty for each list, so an <else> cannot pair with an <if> on another level.
    void expandChildren(const Element& parent, Scope scope) const {
        std::optional<bool> lastTest;
        for (const Element& child : parent.children) {
            blaming(child.location, [&] { expand(child, scope, lastTest); });
        }
    }

    void expand(const Element& element, Scope& scope, std::optional<bool>& lastTest) const {
        // The test is forgotten at each sibling, so an <else> must come directly after its <if>;
        // text or a tag between them, or a second <else>, leads to the error below.
        const std::optional<bool> test = std::exchange(lastTest, std::nullopt);
        if (element.name.empty()) {
            _reader.text(scope.evaluate(element.text).text());
        } else if (element.name == "let") {
            // Bound one by one in written order, so a later attribute can build on an earlier one.
            for (const auto& [name, text] : element.attributes) {
                scope.bind(name, scope.evaluate(text));
            }
        } else if (element.name == "if") {
            lastTest = scope.evaluate(element.require("test")).isTrue();
            expandIf(*lastTest, element, scope);
        } else if (element.name == "else") {
            if (!test) {
                throw std::runtime_error("<else> does not follow an <if>");
            }
            expandIf(!*test, element, scope);
        } else if (element.name == "for") {
            expandLoop(element, scope);
        } else if (element.name == "children") {
            expandCallersChildren(scope);
        } else {
            expandTag(element, scope);
        }
    }

    void expandIf(bool holds, const Element& element, const Scope& scope) const {
        if (holds) {
            expandChildren(element, scope.nested());
        }
    }

    void expandLoop(const Element& element, const Scope& scope) const {
        // The loop's attributes are evaluated once, before the first turn, so the body cannot
        // change the bounds.
        const Tag loop = evaluate(element, scope);
        loop.allowOnly({"var", "index", "in", "from", "to", "step"});
        double index = 0;
        for (const Value& value : loopValues(loop)) {
            Scope turn = scope.nested();
            turn.bind(loop.get("var").text(), value);
            // Counts turns from 0, whatever the loop variable starts at.
            if (const Value* counter = loop.find("index")) {
                turn.bind(counter->text(), index++);
            }
            expandChildren(element, std::move(turn));
        }
    }

    void expandCallersChildren(const Scope& scope) const {
        if (scope.use().element == nullptr) {
            throw std::runtime_error("<children/> is outside any define");
        }
        // Expands what the caller wrote inside the use of the define, not the define's own
        // content, and does so in the scope that forChildren() gives.
        expandChildren(*scope.use().element, scope.forChildren());
    }

    void expandTag(const Element& element, const Scope& scope) const {
        const Tag tag = evaluate(element, scope);
        // A tag whose name matches a define is a use of it; <call> does the same with a name that
        // may be computed.
        const std::string name = tag.name == "call" ? tag.get("name").text() : tag.name;
        if (const Element* define = _library.findDefine(name)) {
            expandUse(*define, tag, scope.forCall(element));
        } else if (tag.name == "call") {
            throw std::runtime_error("there is no define named " + name);
        } else {
            emit(tag, element, scope, _depth);
        }
    }

    void expandUse(const Element& define, const Tag& use, Scope scope) const {
        // Stops a define that reaches itself before the recursion exhausts the stack; 64 uses may
        // be nested.
        if (_depth >= MAX_DEPTH) {
            throw std::runtime_error("defines use each other without end");
        }
        Tag group{.name = "g", .location = use.location};
        // Bound before the defaults, so that they can refer to it.
        scope.bind("uid", static_cast<double>(_reader.nextUid(_depth + 1)));
        for (const auto& [name, value] : use.attributes) {
            // Such an attribute goes on a <g> around the whole result, unless the define declares
            // it as a parameter. With opacity=\"0.5\" on the use and no opacity on the define, the
            // content ends up inside <g opacity=\"0.5\">.
            if (std::ranges::count(GROUP_ATTRIBUTES, name) != 0 && define.find(name) == nullptr) {
                group.attributes.emplace_back(name, value);
            } else if (name != "name" || use.name != "call") {
                scope.bind(name, value);
            }
        }
        try {
            // A bad default is blamed on the define, and the note added below then names the use.
            blaming(define.location, [&] { bindDefaults(define, scope); });
            if (group.attributes.empty()) {
                Expander(_library, _reader, _depth + 1).expandChildren(define, scope.nested());
            } else {
                emit(group, define, scope, _depth + 1);
            }
        } catch (const BakeError& error) {
            throw BakeError(error, use.location, "in this use of " + define.require("name"));
        }
    }

    static void bindDefaults(const Element& define, Scope& scope) {
        for (const auto& [name, text] : define.attributes) {
            // The name belongs to the define itself and is no parameter. Values given by the use
            // are bound already and keep precedence over the defaults.
            if (name != "name" && !scope.bindsItself(name)) {
                scope.bind(name, scope.evaluate(text));
            }
        }
    }

    void emit(const Tag& tag, const Element& parent, const Scope& scope, int depth) const {
        // The callback refers to this call's arguments, so a Reader must run it before element()
        // returns and must not keep it.
        _reader.element(
            tag, [&](Reader& inner) { Expander(_library, inner, depth).expandChildren(parent, scope.nested()); });
    }

    const Library& _library;
    Reader& _reader;
    int _depth;
};

} // namespace

void expandFile(const Library& library, const Element& file, Reader& reader) {
    Expander(library, reader, 0).expandTopLevel(file);
}

} // namespace bake
