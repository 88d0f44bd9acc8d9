/*
 * Checks that the pictures and texts which the map's overlays take from the configuration can be
 * found, and that some of the pictures have sizes that fit their places. A test walks the
 * configuration's lists, asks one of the stage's two pages, story or ui, for each picture, and
 * asks the locale for each text. The hired abilities take one step more, since a set holds only
 * ids and the picture and title come from the simulation's own configuration.
 */
#include "content/ShippedConfig.h"
#include "models/Models.h"
#include "simulation/config/SimConfig.h"
#include "support/game/MapStage.h"

#include <gtest/gtest.h>

namespace {

using support::expectText;
using support::MapStage;

/// What the map's overlays and pieces name in the configuration is in the pages and the texts.
struct MapOverlaysContent : testing::Test {
    // GoogleTest builds the fixture anew for each test, so each one gets its own stage and pages.
    MapStage stage;

    // A missing picture is recorded without ending the test, so one run lists them all, each with
    // the configuration path that names it.
    void expectFrame(const zintar::display::PageAsset& page, const std::string& name, const std::string& where) {
        EXPECT_TRUE(page->getTexture(name)) << where << " names '" << name << "', which " << page.uri() << " lacks";
    }
};

TEST_F(MapOverlaysContent, EveryFixedTextOfTheOverlaysIsThere) {
    for (const int id : {1011, 1012, 2001, 2004, 2100, 2101, 2102, 2103, 2150, 31100, 31101}) {
        expectText(id, "the map's overlays");
    }
}

TEST_F(MapOverlaysContent, EveryPictureAndTextThatTheConfigurationNamesIsThere) {
    const app::ConfigNode mode = app::Config::at("puzzle_mode");
    for (const app::ConfigNode& entry : mode["modes"].required().items()) {
        expectFrame(stage.story, entry["icon"].text(), entry.path());
        expectText(entry["title"].integer(), entry.path());
    }
    for (const char* layout : {"portrait", "landscape"}) {
        const app::ConfigNode help = mode["ability_help"][layout].required();
        expectText(help["title"].integer(), help.path());
        for (const app::ConfigNode& entry : help["abilities"].required().items()) {
            expectFrame(stage.ui, entry["icon"].text(), entry.path());
            expectText(entry["text"].integer(), entry.path());
        }
    }
    // A mascot is drawn from both pages, the small picture from story and the large one from ui;
    // the fillers below need only a small one and no name.
    for (const app::ConfigNode& entry : mode["mascots"].required().items()) {
        expectFrame(stage.story, entry["small_image"].text(), entry.path());
        expectFrame(stage.ui, entry["large_image"].text(), entry.path());
        expectText(entry["name"].integer(), entry.path());
    }
    for (const app::ConfigNode& entry : mode["mascots_filler"].required().items()) {
        expectFrame(stage.story, entry["small_image"].text(), entry.path());
    }
    for (const app::ConfigNode& entry : mode["avatars"].required().items()) {
        expectFrame(stage.ui, entry["image"].text(), entry.path());
    }
    const auto& abilities = models::Models::simConfig().abilities;
    for (const app::ConfigNode& set : mode["ability_sets"].required().items()) {
        expectText(set["title"].integer(), set.path());
        for (const int id : set["abilities"].integers()) {
            const simulation::Ability* ability = abilities.getAbility(id);
            // An id without an ability gives null, and the test has to stop here because the next
            // lines read through the pointer.
            ASSERT_NE(ability, nullptr) << set.path() << " hires ability " << id;
            expectFrame(stage.ui, ability->imageSmall, set.path());
            expectText(ability->title, set.path());
        }
    }
    expectFrame(stage.story, app::Config::at("animation.particles.map.particles.texture").text(),
                "the map's particles");
}

TEST_F(MapOverlaysContent, TheWizardAndTheDialoguesFitTheirStages) {
    // The wizard's panel must leave room on the phone, and the narrow speech window must fit its width.
    EXPECT_LE(2 * stage.ui["ability_window_bg_narrow"]->width(), 390);
    EXPECT_LE(stage.ui["ability_window_bg_narrow"]->height(), 535);
    EXPECT_LE(stage.ui["ability_window_bg"]->height(), 535);
    // The width counts twice, so a picture 195 wide takes 390 and passes, while one of 196 takes
    // 392 and fails.
    EXPECT_LE(2 * stage.story["character_dialogue_narrow"]->width(), 391);
    EXPECT_GE(stage.story["result_notification"]->height(), 36);
    EXPECT_LE(stage.story["currency_premium"]->width(), 32);
}

} // namespace
