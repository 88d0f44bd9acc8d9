/*
 * Follows character pictures from a player's loadout to the finished atlases, then draws figures
 * with them. The first test checks the page paths chosen for a loadout, the second the atlases
 * composed from such pages, and the last sets characters, mascots, banners and a small cannon on
 * one stage for a snapshot. Atlases exist only after the steps in compose have run in order:
 * requests, players, loading, completion.
 */
#include "controls/game/CharacterTextureComponent.h"

#include "app/Publisher.h"
#include "controls/character/Character.h"
#include "controls/character/Mascot.h"
#include "controls/game/CannonMini.h"
#include "controls/game/CharacterSendBox.h"
#include "controls/game/FakeGameScreen.h"
#include "controls/game/RaceParts.h"
#include "scene/Quad.h"
#include "shell/App.h"

#include <gtest/gtest.h>

namespace {

using controls::CharacterTextureComponent;

struct CharacterTextureComponentTest : support::RaceParts {
    CharacterTextureComponentTest() {
        for (const auto& [id, look] : std::vector<std::pair<int, std::string>>{
                 {1001, "archie"}, {1002, "posy"}, {1003, "bran"}, {1004, "winch"}, {1005, "baron"}}) {
            // The racers are owned through pointers, so the raw pointers in players stay good
            // while the owning vector grows.
            racers.push_back(support::makeRacer(id, look));
            players.push_back(racers.back().get());
        }
    }

    /// Composes the atlases of the racers, as the race screen's loading would.
    void compose() {
        // Only player 1001 gets a large atlas, while each of the five gets a small one. The
        // requests are made before the players are handed over, and onLoadComplete comes last
        // because it works with what the load brought in.
        component.requestLargeTextures(1001);
        for (const models::Player* player : players) {
            component.requestSmallTextures(player->id());
        }
        component.initCharacters(players);
        load(*screen.root);
        component.onLoadComplete();
    }

    std::vector<std::unique_ptr<models::Player>> racers;
    controls::GameScreenComponent::Players players;
    support::FakeGameScreen screen;
    // Declared after the screen it refers to, so it is built after the screen and destroyed before
    // it.
    CharacterTextureComponent component{screen};
};

TEST_F(CharacterTextureComponentTest, NamesTheItemPagesOfALoadoutInOrder) {
    const auto large = CharacterTextureComponent::largePages(racers[0]->loadout());
    // The order belongs to the page list and not to the loadout: makeRacer equips the face first,
    // yet the arms lead here. The mascot comes last.
    EXPECT_EQ(large, (std::vector<std::string>{
                         "assets/texture_pages/items/archie_arms/arms.png",
                         "assets/texture_pages/items/archie_face/face.png",
                         "assets/texture_pages/items/archie_hair/hair.png",
                         "assets/texture_pages/items/archie_torso/torso.png",
                         "assets/texture_pages/items/archie_accessories/accessories.png",
                         "assets/texture_pages/items/pip/mascot.png",
                     }));
    const auto small = CharacterTextureComponent::smallPages(1001, racers[0]->loadout());
    // Nine pages are the cannon, the profile bar and the bubbles, followed by five pieces of
    // clothing or body and the mascot.
    ASSERT_EQ(small.size(), 9U);
    EXPECT_EQ(small[0], "assets/texture_pages/items_mini/brass_cannon/cannon.png");
    EXPECT_EQ(small[1], "assets/texture_pages/profile/4/profile_bar.png");
    EXPECT_EQ(small[2], "assets/texture_pages/bubbles/mini/bubbles.png");
    EXPECT_EQ(small[3], "assets/texture_pages/items_mini/archie_arms/arms.png");
    EXPECT_EQ(CharacterTextureComponent::smallPages(1003, racers[2]->loadout())[1],
              "assets/texture_pages/profile/1/profile_bar.png");

    // With nothing equipped, the item pages drop out, and the profile bar and bubbles remain
    // because they do not come from items.
    racers[1]->loadout().clear();
    EXPECT_EQ(CharacterTextureComponent::smallPages(1002, racers[1]->loadout()),
              (std::vector<std::string>{"assets/texture_pages/profile/0/profile_bar.png",
                                        "assets/texture_pages/bubbles/mini/bubbles.png"}));
}

TEST_F(CharacterTextureComponentTest, ComposesOneAtlasOfEachKindForEveryPlayerAsked) {
    component.requestLargeTextures(1001);
    // A repeated request must not add a second atlas, and compose asks for 1001 and 1004 once
    // more. No player has the id 1999, so that request yields nothing and the small count stays at
    // 5.
    component.requestLargeTextures(1001);
    component.requestSmallTextures(1004);
    component.requestSmallTextures(1999);
    compose();
    EXPECT_EQ(component.getLargeTextureAtlases().size(), 1U);
    EXPECT_EQ(component.getSmallTextureAtlases().size(), 5U);
    EXPECT_EQ(component.getSmallTextureAtlas(1999), nullptr);
    EXPECT_EQ(component.getLargeTextureAtlas(1002), nullptr);

    const auto large = component.getLargeTextureAtlas(1001);
    // Each name is looked up on its own and printed on failure, so a gap in the atlas can be
    // traced to one frame.
    for (const char* frame : {"head", "face_rest", "face_laugh_2", "arms_cheer_1", "hair_back", "hair_front",
                              "accessories_back", "accessories_front", "body", "torso", "mascot_spit_2"}) {
        EXPECT_NE(large->getTexture(frame), nullptr) << frame;
    }
    const auto small = component.getSmallTextureAtlas(1005);
    // The small atlas also carries the parts of a small board, such as the cannon, rail and gear,
    // beside the figure.
    for (const char* frame : {"head", "face_grit_1", "mascot_rest", "cannon_back", "cannon_mid", "cannon_front",
                              "cannon_muzzle", "rail_small", "gear_big_small", "sim_bg", "profile_bar"}) {
        EXPECT_NE(small->getTexture(frame), nullptr) << frame;
    }
    // The small pictures are the large ones at half size.
    EXPECT_NEAR(small->getTexture("head")->width() * 2, large->getTexture("head")->width(), 1);

    component.dispose();
    EXPECT_TRUE(component.getSmallTextureAtlases().empty());
}

TEST_F(CharacterTextureComponentTest, TheCastStandsTogether) {
    compose();
    auto lineup = std::make_shared<display::Sprite>();
    auto backdrop = std::make_shared<scene::Quad>(800, 600, 0x6EC6F5);
    lineup->addChild(backdrop);
    const std::vector<std::pair<const char*, bool>> moods{
        {"happy3", true}, {"angry3", true}, {"happy2", true}, {"neutralSadAltB", false}, {"angry2", true}};
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        const int id = players[seat]->id();
        auto figure = lineup->add<controls::Character>(false);
        figure->setTexture(*component.getSmallTextureAtlas(id));
        // Seats are 150 apart, so the five figures start at x 30, 180, 330, 480 and 630. Each
        // mascot stands 60 further right and 130 lower.
        figure->setPosition(30 + 150 * static_cast<double>(seat), 340);
        if (!moods[seat].second) {
            // The mood is set before the emotion starts, as it decides the pose the face returns
            // to afterwards.
            figure->setMood(controls::Character::SAD);
        }
        figure->emote(moods[seat].first);
        auto mascot = lineup->add<controls::Mascot>();
        mascot->setTexture(*component.getSmallTextureAtlas(id));
        mascot->setPosition(90 + 150 * static_cast<double>(seat), 470);
        mascot->vomit();
    }
    auto hero = lineup->add<controls::Character>(true);
    // The hero and its mascot can use only 1001, the one player with a large atlas.
    hero->setTexture(*component.getLargeTextureAtlas(1001));
    hero->setPosition(310, 20);
    hero->emote("happy1");
    auto pip = lineup->add<controls::Mascot>();
    pip->setTexture(*component.getLargeTextureAtlas(1001));
    pip->setPosition(480, 160);
    // A rival's banner each way, and a small board's machinery.
    for (const bool right : {false, true}) {
        auto banner = lineup->add<controls::CharacterSendBox>(1003, 320, "Miller Bran");
        banner->setTexture(*component.getSmallTextureAtlas(1003), *boardPage());
        // The side must be chosen before the banner is shown, since a visible banner no longer
        // turns.
        right ? banner->setupRight() : banner->setupLeft();
        banner->setVisible(true);
        banner->setPosition(right ? 480 : 0, 200);
    }
    auto front = std::make_shared<display::Sprite>();
    auto middle = std::make_shared<display::Sprite>();
    auto back = std::make_shared<display::Sprite>();
    auto frame = lineup->add<display::Sprite>();
    // Children are drawn in the order they are added, so the back layer goes in first and the
    // front one ends on top.
    for (const auto& layer : {back, middle, front}) {
        frame->addChild(layer);
    }
    frame->setPosition(600, 330);
    auto mini = lineup->make<controls::CannonMini>(190, 260, front, middle, back);
    // The texture has to come before the angle, because a small cannon ignores setAngle until it
    // has one.
    mini->setTexture(*component.getSmallTextureAtlas(1004));
    mini->setAngle(0.4);

    // The native splash stays until the shell's own loading screen shows.
    app::Publisher::send(app::Publisher::LOADING_SPLASH_SCREEN_SHOWN);
    // The whole scene is attached only once it is complete, and one frame then draws it for the
    // snapshot. The check that follows covers only the hero's face; the rest is there to be looked
    // at.
    app::App::instance()->addChild(lineup);
    driver.frame();
    driver.snap("cast");
    EXPECT_FALSE(hero->face()->currentImage().empty());
}

} // namespace
