/*
 * Checks the expression language inside braces and the macros built on it. Expressions go straight
 * to interpolate() with a small variable lookup; macros are read from several source files into a
 * Transcript, whose text shows which elements came out, in what order and nesting. Faults are
 * matched by file and line.
 */
#include "Workshop.h"
#include "bake/macro/Expression.h"

namespace bake {
namespace {

// Knows n as 3 and order as first. Throwing for other names lets the tests prove that a branch was
// not evaluated.
Value variable(std::string_view name) {
    if (name != "n" && name != "order") {
        throw std::runtime_error("unknown variable");
    }
    return Value::parse(name == "n" ? "3" : "first");
}

TEST(Expression, Evaluates) {
    // Division groups from the left, so 12 / 3 / 2 is 2 and not 8. The remainder takes the
    // divisor's sign: -1 % 3 is 2, where C++ gives -1. "not" binds looser than ==. The untaken
    // branch and the right side of a decided "or" are skipped, or missing would throw. Angles are
    // in degrees, and half of #FF8000 rounds 127.5 up to 80.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * n - -1}", "8"},
        {"{12 / n / 2}", "2"},
        {"{-1 % n}", "2"},
        {"M{n / 2} {cos(90)}z", "M1.5 0z"},
        {"{'f' + n + 1}_{order}", "f31_first"},
        {"{n lt 2 ? 'a' : n ge 3 ? 'b' : 'c'}", "b"},
        {"{not n == 4 and order != 'last'}", "1"},
        {"{n > 0 ? n : missing / 0}", "3"},
        {"{n or missing}", "1"},
        {"{max(1, n, 2) + pick('10, 20', n)}", "23"},
        {"{mix('#000', '#FF8000', 0.5)}", "#804000"},
        {"{rand(n) == rand(3) and rand(3) != rand(4)}", "1"},
        {"a {{b}", "a {b}"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(interpolate(source, variable).text(), expected) << source;
    }
}

TEST(Expression, RejectsWhatItCannotWorkOut) {
    for (const char* source : {"{}", "{1 +}", "{(1}", "{1 2}", "{.}", "x{n", "{'open}", "{missing}", "{order * 2}",
                               "{1 / 0}", "{sqrt(-1)}", "{sin(1, 2)}", "{nope(1)}", "{mix('red', '#000', 1)}"}) {
        EXPECT_THROW(interpolate(source, variable), std::runtime_error) << source;
    }
}

/// Writes what it is given as name=value(children), with the values of all attributes.
class Transcript : public Reader {
public:
    void element(const Tag& tag, const Body& body) override {
        written += tag.name;
        for (const auto& [name, value] : tag.attributes) {
            written += '=' + value.text();
        }
        written += '(';
        // Children are expanded into this same reader during the call, so their text falls between
        // the brackets.
        body(*this);
        written += ')';
    }

    std::string written;
};

using Macros = Workshop;

TEST_F(Macros, Expand) {
    const std::string shared = R"(
        <let twice="{base * 2}"/>
        <define name="dot" r="{twice}" d="{r * 2}"><c v="{r}" w="{d}"/></define>
        <define name="tinted"><c v="{tint}"/></define>
        <define name="theme" r="0"><let tint="warm"/><children/></define>
        <define name="framed"><theme><f><children/></f></theme></define>)";
    // The shared macros use base, which the last file declares, so order between files must not
    // matter. A dot given r=1 derives d=2 from it. Counting down from 0.3 must include a clean 0
    // despite floating-point steps. The tint set by theme reaches its children, but its own r does
    // not: the caller's 7 stays. The longer raw-string delimiter is needed where a source contains
    // a bracket followed by a quote.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<dot/><dot r="1"/>)", "c=10=20()c=1=2()"},
        {R"-(<call name="d{'ot'}" r="1" transform="scale(2)"/>)-", "g=scale(2)(c=1=2())"},
        {R"(<for var="i" from="0.3" to="0" step="-0.1"><c v="{i}"/></for>)", "c=0.3()c=0.2()c=0.1()c=0()"},
        {R"(<for var="i" from="1" to="0"><c/></for>)", ""},
        {R"(<for var="s" in="a, b" index="i"><if test="{i}"><y v="{s}"/></if><else><n/></else></for>)", "n()y=b()"},
        {R"(<p><let base="1"/><c v="{base}"/></p><c v="{base}"/>)", "p(c=1())c=5()"},
        {R"(<theme><tinted/></theme>)", "c=warm()"},
        {R"(<for var="r" in="7"><framed><c v="{r}"/></framed></for>)", "f(c=7())"},
    };
    for (const auto& [source, expected] : cases) {
        Transcript transcript;
        EXPECT_THAT(read(transcript, {shared, source, R"(<let base="5"/>)"}), testing::IsEmpty()) << source;
        EXPECT_EQ(transcript.written, expected) << source;
    }
}

TEST_F(Macros, NameTheFileAndLineOfAFault) {
    // The faulty body of broken lies in a.xml for every case, yet it is reported just where it is
    // used; the other cases must yield their own error alone.
    const Fault faults[] = {
        {"\n\n<a></b>", "b.xml:3", "mismatch"},
        {"\n<a x='{nope}'/>", "b.xml:2", "unknown variable nope"},
        {"\n<broken/>", "a.xml:2", "b.xml:2: in this use of broken"},
        {"<define name='broken'/>", "b.xml:1", "already declared"},
        {"<let x='{y}' y='{x}'/><a v='{x}'/>", "b.xml:1", "depends on itself"},
        {"<define name='again'><again/></define><again/>", "b.xml:1", "without end"},
        {"<for var='i' from='0' to='1' step='0'/>", "b.xml:1", "does not end"},
        {"<if test='1'/><a/>\n<else/>", "b.xml:2", "does not follow"},
        {"<call name='nobody'/>", "b.xml:1", "nobody"},
    };
    for (const Fault& fault : faults) {
        Transcript transcript;
        // The definition comes first and becomes a.xml, which leaves the source under test as
        // b.xml.
        fault.expectIn(read(transcript, {"<define name='broken'>\n<a x='{1 +}'/></define>", fault.source}));
    }
}

} // namespace
} // namespace bake
