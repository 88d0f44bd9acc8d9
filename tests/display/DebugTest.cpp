/*
 * Drives the cheat menu and the cheat keys with key and pointer input and checks what reaches a
 * logging function library. That library is the state they share: the functions it hands out write
 * to its calls, speed and paused, which the tests read and also change directly. Menus are
 * described as JSON rows, and keys are dispatched on the stage, where both the menu and the cheat
 * keys pick them up.
 */
#include "display/DisplayFixture.h"
#include "display/debug/CheatKeys.h"
#include "display/debug/cheatmenu/CheatMenu.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace zintar::display::debug {
namespace {

using testing::ElementsAre;

/// Functions that log their calls, a number "speed" and a flag "paused".
class Library : public IFunctionLibrary {
public:
    // Gives an empty function for "unknown", so the tests can see how callers cope with a name
    // that can't be resolved.
    Function getFunction(const std::string& name) override {
        if (name == "unknown") {
            return {};
        }
        // Captures the library itself, so the function must not be called after the library is
        // gone. The name is copied.
        return [this, name](std::span<const Value> arguments) {
            std::string call = name;
            for (const Value& argument : arguments) {
                // Numbers are cut to whole ones, so "hit" with 24.0 is logged as "hit 24". An
                // argument that is neither a number nor a string makes std::get throw.
                call += " " + (std::holds_alternative<double>(argument)
                                   ? std::to_string(static_cast<int>(std::get<double>(argument)))
                                   : std::get<std::string>(argument));
            }
            calls.push_back(call);
            // Runs after the call is logged, so a call that tears down its caller still shows in
            // the log.
            if (onCall) {
                onCall();
            }
            return Value{};
        };
    }
    Function getGetter(const std::string& name) override {
        // Reads the member when called, so a value that a test writes directly is seen at once.
        // Names other than "speed" read the flag.
        return [this, name](std::span<const Value>) { return name == "speed" ? Value(speed) : Value(paused); };
    }
    Function getSetter(const std::string& name) override {
        // Takes the new value from the last argument, so the span must not be empty.
        return [this, name](std::span<const Value> arguments) {
            if (name == "speed") {
                speed = std::get<double>(arguments.back());
            } else {
                paused = std::get<bool>(arguments.back());
            }
            return Value{};
        };
    }

    std::vector<std::string> calls;
    std::function<void()> onCall;
    double speed = 0.9;
    bool paused = false;
};

constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int ENTER = 13;

class DebugTest : public DisplayFixture {
protected:
    void press(platform::KeyInput key) { stage.dispatchEvent(scene::Stage::KEY_DOWN, key); }
    void press(int keyCode) { press(platform::KeyInput{keyCode}); }

    /// A cheat menu over the stage, described in JSON.
    cheatmenu::CheatMenu& menuOf(const std::string& rows) {
        // The config node is given a pointer to the parsed rows, so they are kept in the fixture
        // and not in a local.
        _json = nlohmann::ordered_json::parse(rows);
        _menu = stage.emplaceChild<cheatmenu::CheatMenu>();
        _menu->construct("default", 20, {0, 0, 800, 600}, config::ConfigNode(&_json, "cheat_menu"), library);
        return *_menu;
    }

    Library library;

private:
    nlohmann::ordered_json _json;
    std::shared_ptr<cheatmenu::CheatMenu> _menu;
};

TEST_F(DebugTest, TheKeysWalkTheRowsRoundAndByPages) {
    std::string rows = "[";
    for (int i = 0; i < 25; ++i) {
        rows += std::string(i == 0 ? "" : ",") + R"(["Row )" + std::to_string(i) + R"(", "hit", )" + std::to_string(i) +
                "]";
    }
    cheatmenu::Menu& menu = *menuOf(rows + "]").rootMenu();
    ASSERT_EQ(menu.rows().size(), 25U);
    EXPECT_EQ(menu.activeRow(), 0);
    std::vector<int> visited;
    // A page is ten rows. Single steps wrap, from 0 up to 24 and back. A page up wraps from row 0
    // to 25 - 10 = 15, but from row 6 it stops at 0, and a page down from row 20 stops at 24.
    for (const int key : {UP, DOWN, PAGE_UP, PAGE_UP, DOWN, PAGE_UP, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN}) {
        press(key);
        visited.push_back(menu.activeRow().value_or(-1));
    }
    EXPECT_THAT(visited, ElementsAre(24, 0, 15, 5, 6, 0, 10, 20, 24));
    press(ENTER);
    EXPECT_THAT(library.calls, ElementsAre("hit 24"));

    // Rows above the view scroll into it.
    EXPECT_LT(menu.y(), 0);
}

TEST_F(DebugTest, SlidersStepWithinTheirRangeAndTogglesSwitch) {
    cheatmenu::CheatMenu& cheatMenu =
        menuOf(R"([["Speed", "number", 2, 0, 1, 0.3, "speed"], ["Paused", "bool", "paused"],
                  ["More", [["Deeper", "hit", "x"], ["Speed", "number", 2, 0, 1, 0.3, "speed"]]],
                  ["Lost", "unknown"]])");
    // One step is 0.3, so 0.9 would become 1.2 and is held at 1. Further down, 0.1 would become
    // -0.2 and is held at 0.
    press(RIGHT);
    EXPECT_EQ(library.speed, 1);
    // Changed without the slider's knowledge: it has to step from the getter's value and not from
    // the 1 it last wrote.
    library.speed = 0.1;
    press(LEFT);
    EXPECT_EQ(library.speed, 0);
    press(DOWN);
    press(ENTER);
    EXPECT_TRUE(library.paused);
    press(RIGHT);
    EXPECT_FALSE(library.paused);

    press(DOWN);
    press(RIGHT);
    // Right opens the nested rows, and from here on the keys go to the submenu, which starts on
    // its first row.
    cheatmenu::Menu* submenu = cheatMenu.rootMenu()->openSubmenu();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->activeRow(), 0);
    press(ENTER);
    EXPECT_THAT(library.calls, ElementsAre("hit x"));
    press(DOWN);
    library.speed = 0.5;
    // Left closes a submenu, even on a slider.
    press(LEFT);
    EXPECT_EQ(cheatMenu.rootMenu()->openSubmenu(), nullptr);
    EXPECT_EQ(library.speed, 0.5);

    // Back in the root this reaches "Lost", whose function is empty: Enter must neither throw nor
    // log.
    press(DOWN);
    press(ENTER);
    EXPECT_EQ(library.calls.size(), 1U);
    // A hidden menu ignores the keys, so the active row stays at 3.
    cheatMenu.setVisible(false);
    press(UP);
    EXPECT_EQ(cheatMenu.rootMenu()->activeRow(), 3);
}

TEST_F(DebugTest, TheRowsAnswerThePointer) {
    cheatmenu::CheatMenu& cheatMenu = menuOf(R"([["First", "hit", "one"], ["More", [["Deeper", "hit", "two"]]]])");
    // The root stands at y 20, and its rows are 30 high.
    media.movePointer({10, 65});
    media.frame();
    ASSERT_NE(cheatMenu.rootMenu()->openSubmenu(), nullptr);
    // The second row spans y 50 to 80 and the first 20 to 50. Hovering over 65 opened the submenu
    // without a press, and moving to 30 closes it.
    media.movePointer({10, 30});
    media.frame();
    EXPECT_EQ(cheatMenu.rootMenu()->openSubmenu(), nullptr);
    // The press itself calls the function, and the release must not call it a second time.
    media.press({10, 30});
    media.frame();
    EXPECT_THAT(library.calls, ElementsAre("hit one"));
    media.release({10, 30});
    media.frame();
    EXPECT_EQ(library.calls.size(), 1U);
}

TEST_F(DebugTest, CheatKeysFireEveryMatchingCombination) {
    const CheatKeys keys({{"a", "plainA"},
                          {"CTRL+A", "ctrlA"},
                          {"ctrl+shift", "modifiers"},
                          {"ctrl+1", "digit"},
                          {"ctrl+", "empty"},
                          {"", "nothing"},
                          {"backspace", "back"},
                          {"a", "unknown"}},
                         library);
    press({.charCode = 'A'});
    // A mapping needs its own modifiers but tolerates others, so this one press fires "a",
    // "CTRL+A" and "ctrl+shift", in the order of the mappings.
    press({.charCode = 'a', .ctrl = true, .shift = true});
    // Adds nothing to the log, neither for "ctrl+1" nor for "ctrl+", which names no key.
    press({.charCode = '1', .ctrl = true});
    press({.charCode = 8});
    EXPECT_THAT(library.calls, ElementsAre("plainA", "plainA", "ctrlA", "modifiers", "back"));
}

TEST_F(DebugTest, CheatKeysStopWhenAFunctionDisposesOrDestroysThem) {
    for (const bool destroy : {false, true}) {
        auto keys =
            std::make_unique<CheatKeys>(std::vector<CheatKeys::Mapping>{{"b", "firstB"}, {"b", "secondB"}}, library);
        library.calls.clear();
        // Runs inside the first mapping's function, while the key event is still being handled.
        // After it "secondB" must not be called, though it has the same key, and the second press
        // must go unheard.
        library.onCall = [&] { destroy ? keys.reset() : keys->dispose(); };
        press({.charCode = 'b'});
        press({.charCode = 'b'});
        EXPECT_THAT(library.calls, ElementsAre("firstB")) << destroy;
    }
}

} // namespace
} // namespace zintar::display::debug
