/*
 * Checks how configuration text becomes typed values: a relaxed dialect is rewritten as JSON,
 * parsed, merged and read through dotted paths whose errors name the place. The application's
 * configuration adds values worked out from the device, and its state is static, so those tests
 * call initialize() first. Locale takes its texts from a configuration tree and is static too, so
 * its tests end with dispose().
 */
#include "app/Config.h"

#include "foundation/localization/Locale.h"
#include "support/host/Errors.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using support::errorOf;
using testing::StartsWith;
using zintar::config::Config;
using zintar::localization::Locale;

// Spaces outside strings go, and so do comments and a comma before a closing bracket. Line feeds
// stay, which lets a parse error still give the line of the original text. Inside a string nothing
// is touched, not even "#" or ", }", and an escaped quote does not end it. A string left open runs
// to the end of the input, and a comma with no bracket after it is kept for the parser to judge.
TEST(Config, TurnsTheDialectIntoJson) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ \"a\" : [1, 2, ], # why\n }", "{\"a\":[1,2]\n}"},
        {R"({"a # b, }": "x\" y"})", R"({"a # b, }":"x\" y"})"},
        {"[1] # no line feed", "[1]"},
        {"1, ", "1,"},
        {"\"open \\", "\"open \\"},
    };
    for (const auto& [dialect, json] : cases) {
        EXPECT_EQ(Config::fixJSON(dialect), json);
    }
}

TEST(Config, MergesObjectsAndReplacesTheRest) {
    Config config(R"({"a": {"x": 1, "y": 2, "z": [4, 4]}, "n": 1, "o": {"k": 1}})");
    // Objects are merged key by key, so a.x survives while a.y changes. Anything else is replaced
    // whole: the array z becomes [5], not [5,4], and a number may give way to an object. Known
    // keys keep their place and new ones go to the end.
    config.mergeText(R"({"a": {"y": 3, "z": [5]}, "b": 1, "n": {"k": 2}, "o": null})");
    EXPECT_EQ(config.data().json()->dump(), R"({"a":{"x":1,"y":3,"z":[5]},"n":{"k":2},"o":null,"b":1})");
    // A null counts as absent for exists(), although the key is still in the data.
    EXPECT_FALSE(config.get("o").exists());
    EXPECT_EQ(errorOf([&] { config.get("p"); }), "Required configuration variable 'p' not found");
}

TEST(Config, ErrorsNameTheKeyOrTheLine) {
    const Config config(R"({"a": {"list": [1, "two"], "tint": "#FF8000", "big": 1e12}})");
    const auto a = config.data()["a"];
    EXPECT_EQ(errorOf([&] { a["list"].numbers(); }), "Configuration 'a.list[1]': must be a number");
    // Looking up a missing path does not fail by itself; the read does, and it names the full
    // path.
    EXPECT_EQ(errorOf([&] { a["b.c"].text(); }), "Configuration 'a.b.c': is missing (expected a text)");
    // A default stands in for a missing value, not for one that is out of range.
    EXPECT_EQ(errorOf([&] { a["big"].integer(0); }), "Configuration 'a.big': must be a 32-bit integer");
    EXPECT_EQ(a["b.c"].integer(4), 4);
    EXPECT_EQ(a["tint"].color(), 0xFF8000U);
    // The colon is missing in the third line of this text, and the rewriting must not shift that
    // number.
    EXPECT_THAT(errorOf([] { Config("{\n\"a\": 1,\n\"b\" 2\n}", "bad.cfg"); }), StartsWith("bad.cfg:3: syntax error"));
}

TEST(Config, LoadsFilesLaterAndReportsFailures) {
    support::TestHost host;
    host.files().put("good.cfg", R"({"a": 1,})");
    host.files().put("broken.cfg", "{");
    host.clock().advance(42);
    Config config;
    std::string log;
    const auto load = [&](const char* name) {
        config.loadFile(name, [&] { log += "ok;"; }, [&](const std::string& reason) { log += reason; });
    };

    load("good.cfg");
    // Nothing is applied inside loadFile(); the file arrives with the next pump, as the check
    // after it shows.
    EXPECT_FALSE(config.exists("a"));
    host.pump();
    EXPECT_EQ(config.get("a").integer(), 1);
    EXPECT_EQ(host.files().fetched.back(), "good.cfg?nocache=42");
    load("broken.cfg");
    // A file that arrives but cannot be parsed throws out of the pump. The error callback gets
    // fetch failures instead, so the log holds no entry for broken.cfg.
    EXPECT_THAT(errorOf([&] { host.pump(); }), StartsWith("broken.cfg:1:"));
    load("missing.cfg");
    host.pump();
    EXPECT_EQ(log, "ok;No such file or directory");
}

TEST(AppConfig, ReadsTheDevice) {
    support::TestHost host;
    // The space after "iPhone OS" belongs to the match: without it the answer is -1. With it, a
    // version that does not start with a number reads as 0.
    const std::pair<const char*, int> versions[] = {
        {"iPhone OS 6.1", 6}, {"iPhone OS x", 0}, {"iPhone OSx", -1}, {"iPhone OS", -1}, {"Linux", -1}};
    for (const auto& [os, version] : versions) {
        host.device().os = os;
        EXPECT_EQ(app::Config::getIOSMajorVersion(), version) << os;
    }

    app::Config::initialize(false);
    app::Config::instance().set("obfuscation_helper", {{"other", "ios"}, {"web", "android"}});
    app::Config::instance().setNumber("sim_ui.animation.shift.time_per_row", 0.25);
    EXPECT_EQ(app::Config::getPlatform(), "web");
    // 34.64 / 0.25 is 138.56, which is cut to 138 rather than rounded.
    EXPECT_EQ(app::Config::getSimShiftSpeed(34.64), 138);
}

TEST(AppConfig, ASlowPhoneGetsFewerParticlesAndAQuickerSearch) {
    support::TestHost host;
    app::Config::initialize(true);
    app::Config::instance().mergeText(R"({
        "iphone4_fast_particles": {"explosion": {"particles_per_burst": 2}},
        "sim_ui": {"animation": {"explosion": {"particles": {
            "high": {"particles_per_burst": 9, "life": 1},
            "variations": [{"high": {"particles_per_burst": 9}}, {"high": {}}]}}}},
        "ai": {"tuning": {"ios": 1, "ios_fast": 2}}})");
    // On the host's default device onLoaded() leaves the tuning alone.
    app::Config::onLoaded();
    EXPECT_EQ(app::Config::at("ai.tuning.ios").integer(), 1);

    host.device().os = "iPhone OS 6.1 iPhone3,2";
    // The device is looked at in onLoaded(), so it has to run again after the change of os.
    app::Config::onLoaded();
    const auto particles = app::Config::at("sim_ui.animation.explosion.particles");
    // The whole "high" group is swapped for the one from the fast table, so "life" goes with it.
    // Groups without particles_per_burst, such as the second variation, stay as they are.
    EXPECT_FALSE(particles.has("high.life"));
    EXPECT_EQ(particles["variations"].json()->dump(), R"([{"high":{"particles_per_burst":2}},{"high":{}}])");
    EXPECT_EQ(app::Config::at("ai.tuning.ios").integer(), 2);
}

TEST(Locale, LaterTextsWinAndMissingOnesAreEmpty) {
    // The Config is a temporary that ends with this statement, so initialize() has to keep what it
    // needs. Number 1 stands in both groups, and "uno" from the later one wins.
    Locale::initialize(Config(R"({"a": [[1, "one"], [2, "two"]], "b": [[1, "uno"]]})").data());
    EXPECT_EQ(Locale::text(1) + Locale::text(2) + Locale::text(3), "unotwo");
    Locale::dispose();
    EXPECT_EQ(Locale::text(1), "");
}

TEST(Locale, PlaceholdersAreFilledInOnePass) {
    Locale::initialize(Config(R"({"a": [[1, "Kept in {folder} as {file}, {folder}."], [2, "{kit} {price"]]})").data());
    // A folder whose name looks like a placeholder stays as it is.
    EXPECT_EQ(Locale::filledIn(1, {{"folder", "/home/{file}"}, {"file", "old.1"}}),
              "Kept in /home/{file} as old.1, /home/{file}.");
    // A placeholder without a value stays in the text, braces included.
    EXPECT_EQ(Locale::filledIn(1, {{"file", "x"}}), "Kept in {folder} as x, {folder}.");
    // An opening brace that is never closed is plain text, even though a value for price is given.
    EXPECT_EQ(Locale::filledIn(2, {{"kit", "Kit"}, {"price", "5"}}), "Kit {price");
    Locale::dispose();
}

} // namespace
