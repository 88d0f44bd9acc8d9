/*
 * Drives the map's wizard with taps and timed frames, and checks which step it shows, what it
 * reports to its listeners and how its strip of mascots scrolls. The fixture puts one wizard on a
 * staged layer and records its events in plain members, which the tests read after a tap. Several
 * tests begin with open(), which sets the locks, resets and plays the entrance; those that watch
 * the strip sweep also call the wizard's update() themselves before each game frame. Expected ids,
 * stars and prices are read from the game's configuration, except in the banner test, which
 * supplies its own sets.
 */
#include "controls/map/MapWizard.h"

#include "app/Config.h"
#include "support/game/MapStage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace controls::map;
using support::Device;
using support::MapStage;

// Members are built in the order of their declaration, so the stage must stay above the wizard,
// whose initialiser uses it. The recorders come after the wizard, which means that none of its
// events may fire while makeWizard() is still running.
struct MapWizardTest : testing::TestWithParam<Device> {
    MapStage stage{GetParam()};
    std::shared_ptr<MapWizard> wizard = makeWizard();
    std::vector<int> mascotsPicked;
    std::vector<int> setsPicked;
    int closings = 0;

    // The listeners capture this fixture and write into its members, so the wizard must not send
    // events once the fixture is gone.
    std::shared_ptr<MapWizard> makeWizard() {
        auto made = stage.layer().add<MapWizard>(stage.ui, stage.sound("button_down"), stage.sound("button_up"));
        // Centred sideways and parked 50 below the stage's lower edge, out of sight until
        // animateIn(). Rounding keeps x whole: a wizard 301 wide on a stage 800 wide gets 250, not
        // 249.5.
        made->setPosition(std::round((stage.width() - made->width()) / 2), stage.height() + 50);
        made->addEventListener(MascotSelect::MASCOT_SELECTED,
                               [this](const MascotChoice& choice) { mascotsPicked.push_back(choice.id); });
        made->addEventListener(AbilitySet::ABILITY_SET_SELECTED, [this](int id) { setsPicked.push_back(id); });
        made->addEventListener(MapWizard::CLOSING, [this] { ++closings; });
        return made;
    }

    // The locks go in before the reset because the first step depends on how many mascots are
    // unlocked: open(0) lands on the ability sets, open(100) on the mascot menu. starsTotal
    // already includes starsEarned, the part won in the latest race.
    void open(int starsTotal, int starsEarned = 0) {
        wizard->updateMascotLocks(starsTotal, starsEarned);
        wizard->reset();
        wizard->animateIn();
        // Gives the entrance time to play, so that the taps which follow meet the wizard in its
        // place.
        stage.run(1.2);
    }

    // Reads the configured records anew on each call, so expectations follow the configuration
    // when stars or ids change.
    static std::vector<MascotRecord> mascots() { return readMascots(app::Config::at("puzzle_mode.mascots")); }
};

// With no stars only the first mascot is unlocked. There is nothing to choose, so the wizard skips
// the mascot menu.
TEST_P(MapWizardTest, WithOneMascotItOpensOnTheSetsAndItsBackButtonClosesIt) {
    open(0);
    EXPECT_EQ(wizard->mascotCount(), 1);
    EXPECT_EQ(wizard->step(), MapWizard::STEP_ABILITY_MENU);
    EXPECT_FALSE(wizard->isHiding());
    stage.snap("wizard-abilities");
    // Picking a set is only reported. The wizard stays on its step and leaves what happens next to
    // the listener.
    stage.game.tap(*wizard->abilityMenu().cards()[1]);
    EXPECT_EQ(setsPicked, std::vector<int>{1});
    EXPECT_EQ(wizard->step(), MapWizard::STEP_ABILITY_MENU);

    // The sets are the first step here, so there is no menu to go back to and the button closes
    // the wizard instead.
    stage.game.tap(wizard->backButton());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(wizard->isHiding());
    // isHiding() holds straight after the tap, but visible() is checked only once the way out has
    // had time to play.
    stage.run(0.7);
    EXPECT_FALSE(wizard->visible());
}

TEST_P(MapWizardTest, WithSeveralMascotsAPickLeadsToTheSetsAndBackAgain) {
    const std::vector<MascotRecord> all = mascots();
    // The total just reaches the third mascot's price, and the stars earned are the gap between
    // the second and the third. Before the race the total was thus all[1].stars, enough for two
    // mascots, and only the third is new.
    open(all[2].stars, all[2].stars - all[1].stars);
    // Three mascots at a total of exactly all[2].stars: reaching the price is enough, it need not
    // be passed.
    EXPECT_EQ(wizard->mascotCount(), 3);
    EXPECT_EQ(wizard->step(), MapWizard::STEP_MASCOT_MENU);
    // Only the mascot that this race won wears the badge.
    const auto& cards = wizard->mascotMenu().cards();
    EXPECT_FALSE(cards[0]->isNew());
    EXPECT_FALSE(cards[1]->isNew());
    EXPECT_TRUE(cards[2]->isNew());
    EXPECT_EQ(wizard->unlockedMascot(), all[2].smallImage);
    // Asserted, since the next line reads through the pointer, which is null once every mascot is
    // unlocked.
    ASSERT_NE(wizard->mascotMenu().nextUnlock(), nullptr);
    EXPECT_EQ(wizard->mascotMenu().nextUnlock()->getId(), all[3].id);
    stage.snap("wizard-mascots");

    stage.game.tap(*cards[1]);
    EXPECT_EQ(mascotsPicked, std::vector<int>{all[1].id});
    EXPECT_EQ(wizard->step(), MapWizard::STEP_ABILITY_MENU);
    // After a real choice of mascot the back button returns to that choice, and no closing is
    // reported.
    stage.game.tap(wizard->backButton());
    EXPECT_EQ(wizard->step(), MapWizard::STEP_MASCOT_MENU);
    EXPECT_EQ(closings, 0);
    // A locked card takes no taps.
    stage.game.tap(*cards[3]);
    EXPECT_EQ(mascotsPicked.size(), 1U);
}

TEST_P(MapWizardTest, HelpPagesLeadBackToTheirMenus) {
    // A hundred stars unlock every configured mascot, so no next unlock is left to show.
    open(100);
    EXPECT_EQ(wizard->mascotMenu().nextUnlock(), nullptr);
    stage.game.tap(wizard->helpButton());
    EXPECT_EQ(wizard->step(), MapWizard::STEP_MASCOT_HELP);
    // A help page has no help of its own; the back button leads out of it.
    EXPECT_FALSE(wizard->helpButton().visible());
    stage.snap("wizard-mascot-help");
    stage.game.tap(wizard->backButton());
    EXPECT_EQ(wizard->step(), MapWizard::STEP_MASCOT_MENU);

    int hooked = 0;
    // The hook runs when its step is entered. The mascot menu is showing at this point, so nothing
    // is counted yet.
    wizard->setupTutorial(MapWizard::STEP_ABILITY_MENU, [&] { ++hooked; });
    // The id -1 falls back to the first mascot. The pick is reported as a tap would be, and it
    // moves the wizard on to the sets, which runs the hook for the first time.
    wizard->selectMascot(-1);
    EXPECT_EQ(mascotsPicked, std::vector<int>{mascots()[0].id});
    EXPECT_EQ(hooked, 1);
    stage.run(0.5);
    stage.game.tap(wizard->helpButton());
    EXPECT_EQ(wizard->step(), MapWizard::STEP_ABILITY_HELP);
    stage.snap("wizard-ability-help");
    stage.game.tap(wizard->backButton());
    EXPECT_EQ(wizard->step(), MapWizard::STEP_ABILITY_MENU);
    // Opening the help page did not count; coming back to the sets entered the hooked step again,
    // which takes the count from 1 to 2.
    EXPECT_EQ(hooked, 2);
    // A reset enters its first step under the old hook, then drops it.
    wizard->setupTutorial(MapWizard::STEP_MASCOT_MENU, [&] { ++hooked; });
    wizard->reset();
    // The first reset enters the mascot menu with the hook still in place, so 2 becomes 3. The
    // second enters the same step with no hook, and the count stays at 3.
    EXPECT_EQ(hooked, 3);
    wizard->reset();
    EXPECT_EQ(hooked, 3);
}

TEST_P(MapWizardTest, LockedSetsTakeNoTapsAndShowTheirPrices) {
    open(0);
    const auto& cards = wizard->abilityMenu().cards();
    // A cost of zero is shown as a word, any other as the bare number from the configuration.
    EXPECT_EQ(cards[0]->costLine(), "Free");
    EXPECT_EQ(cards[1]->costLine(),
              std::to_string(app::Config::at("puzzle_mode.ability_sets").at(1)["cost"].integer()));
    // The flags go by card position, and true means locked. The free set is locked here too, so
    // the lock does not depend on the price.
    wizard->updateAbilityLocks({true, false, true, false});
    EXPECT_TRUE(cards[0]->isLocked());
    EXPECT_FALSE(cards[1]->isLocked());
    EXPECT_TRUE(cards[2]->isLocked());
    stage.run(0.1);
    stage.snap("wizard-locked");
    stage.game.tap(*cards[0]);
    EXPECT_TRUE(setsPicked.empty());
    // A list shorter than the row changes only the cards that it covers: card 0 opens, while card
    // 2 keeps the lock from the call before.
    wizard->updateAbilityLocks({false});
    EXPECT_FALSE(cards[0]->isLocked());
    EXPECT_TRUE(cards[2]->isLocked());
    int hooked = 0;
    wizard->setupTutorial(MapWizard::STEP_ANIMATING_IN, [&] { ++hooked; });
    // Each call enters the animating step anew, even with the first entrance still under way, so
    // the hook runs twice.
    wizard->animateIn();
    wizard->animateIn();
    EXPECT_EQ(hooked, 2);
    // A reset opens every set.
    wizard->reset();
    EXPECT_FALSE(cards[2]->isLocked());
}

TEST_P(MapWizardTest, TheStripSweepsTowardTheSelectedMascot) {
    const std::vector<MascotRecord> all = mascots();
    // Enough stars to unlock every mascot, so that the cards at both ends can be picked.
    wizard->updateMascotLocks(1000, 0);
    const auto& cards = wizard->mascotMenu().cards();
    const zintar::display::SwipeBox& box = wizard->mascotMenu().swipeBox();
    // Measured in the swipe box's own coordinates, where the part in view runs from 0 to the box's
    // width. Only the sideways extent counts.
    const auto inView = [&](const MascotSelect& card) {
        const scene::Rect shown = card.getBounds(&box);
        return shown.x >= 0 && shown.right() <= box.width();
    };
    // The last card comes first and then the first one, so the strip has to sweep to its far end
    // and all the way back.
    for (const std::size_t picked : {cards.size() - 1, std::size_t{0}}) {
        // Selecting also moves the wizard on to the sets. The reset returns it to the mascot menu,
        // where the sweep can be watched.
        wizard->selectMascot(all[picked].id);
        wizard->reset();
        // The map passes every frame on to the wizard.
        for (int frame = 0; frame < 90; ++frame) {
            wizard->update(1.0 / 60);
            stage.game.frame();
        }
        EXPECT_TRUE(inView(*cards[picked])) << picked;
        EXPECT_EQ(wizard->step(), MapWizard::STEP_MASCOT_MENU);
    }
}

TEST_P(MapWizardTest, TheNextPlimboToWinAndTheLastRiderAreWholeWhereverTheStripSweeps) {
    const std::vector<MascotRecord> all = mascots();
    // The cases use index 7 and also count back from the end. With nine riders or more, card 7 is
    // never the last one.
    ASSERT_GE(all.size(), 9U);
    MascotMenu& menu = wizard->mascotMenu();
    const std::size_t last = all.size() - 1;
    struct Case {
        // Index of the next mascot to win. It must be at least 1, because the card before it sets
        // the star total.
        std::size_t next;
        // Index of the selected rider. It lies below next in each case, so the rider is already
        // unlocked.
        std::size_t picked;
        /// Whether the two fit a portrait page together, between its arrows; a landscape page shows every card.
        bool close;
    };
    // The box near either end or in the middle, beside the last rider or far from it.
    for (const Case& shown : {Case{2, 0, true}, Case{last, last - 1, true}, Case{last, last - 2, true},
                              Case{7, 6, true}, Case{6, 5, false}, Case{last, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "next " << shown.next << ", picked " << shown.picked);
        // The price of the card just before the wanted one unlocks everything up to there. For
        // next = 2 the total is all[1].stars, which opens cards 0 and 1 and leaves card 2 as the
        // next to win.
        wizard->updateMascotLocks(all[shown.next - 1].stars, 0);
        ASSERT_EQ(menu.nextUnlock(), menu.cards()[shown.next].get());
        wizard->selectMascot(all[shown.picked].id);
        wizard->reset();
        wizard->animateIn();
        for (int frame = 0; frame < 90; ++frame) {
            wizard->update(1.0 / 60);
            stage.game.frame();
        }
        // The rows stand in the page's height; the strip runs on sideways.
        const scene::Rect page = menu.swipeBox().getBounds(nullptr);
        // A card is whole when neither side of the page cuts it and no arrow on show covers it. A
        // hidden arrow may overlap the card, since it hides nothing.
        const auto whole = [&](const scene::Rect& card) {
            return card.x >= page.x && card.right() <= page.right() &&
                   std::ranges::none_of(std::array{&menu.scrollBack(), &menu.scrollOn()}, [&](const auto* arrow) {
                       return arrow->visible() && support::overlap(arrow->getBounds(nullptr), card);
                   });
        };
        EXPECT_TRUE(whole(menu.cards()[shown.picked]->getBounds(nullptr))) << "the last rider";
        // The last rider must be whole in every case, the next mascot only where both have room.
        // For {last, 0} on a portrait page the two stand too far apart, so only the rider is
        // checked.
        if (shown.close || !stage.portrait()) {
            EXPECT_TRUE(whole(menu.nextUnlock()->getBounds(nullptr))) << "the next plimbo";
        }
        stage.snap("wizard-next-" + std::to_string(shown.next) + "-" + std::to_string(shown.picked));
    }
}

TEST(MapWizardBanners, ASetWithoutABannerOfItsOwnFliesTheFirst) {
    // This test brings its own three sets, with ids 7, 1 and 2, so it does not depend on the
    // configured ones. It runs on one device only, as the choice of banner is not a matter of
    // layout.
    MapStage stage(Device::Desktop, R"({"puzzle_mode": {"ability_sets": [
        {"id": 7, "title": 13001, "currency": 0, "cost": 0, "abilities": [1]},
        {"id": 1, "title": 13002, "currency": 0, "cost": 10, "abilities": [2]},
        {"id": 2, "title": 13003, "currency": 1, "cost": 1, "abilities": [3]}]}})");
    const auto wizard = stage.layer().add<MapWizard>(stage.ui, stage.sound("button_down"), stage.sound("button_up"));
    std::vector<std::string> banners;
    for (const auto& card : wizard->abilityMenu().cards()) {
        // The banner is an image inside a container on the card, so the search goes two levels
        // down. Nodes of other types give a null cast and are passed over.
        for (const scene::NodePtr& part : card->childNodes()) {
            if (const auto* content = dynamic_cast<const scene::Container*>(part.get())) {
                for (const scene::NodePtr& node : content->childNodes()) {
                    const auto* image = dynamic_cast<const zintar::display::Image*>(node.get());
                    if (image && stage.nameOf(image->texture()).starts_with("ability_banner_")) {
                        banners.push_back(stage.nameOf(image->texture()));
                    }
                }
            }
        }
    }
    // One name for each card, in card order, so a card with two banners or none would fail here as
    // well.
    EXPECT_EQ(banners, (std::vector<std::string>{"ability_banner_0", "ability_banner_1", "ability_banner_2"}));
    EXPECT_EQ(wizard->abilityMenu().cards()[0]->costLine(), "Free");
}

TEST_P(MapWizardTest, TheLastRiderIsMarkedAndArrowsShowWhichWayTheStripGoesOn) {
    const std::vector<MascotRecord> all = mascots();
    open(all[2].stars);
    MascotMenu& menu = wizard->mascotMenu();
    // As the map does with the plimbo of the last race, once it has loaded.
    wizard->selectMascot(all[1].id);
    // Selecting a mascot has moved the wizard on to the sets, so the back button is needed to see
    // the strip again.
    stage.game.tap(wizard->backButton());
    ASSERT_EQ(wizard->step(), MapWizard::STEP_MASCOT_MENU);
    // Runs 90 frames of 1/60 s, 1.5 s in all, so that a sweep has come to rest before positions
    // are read.
    const auto settle = [&] {
        for (int frame = 0; frame < 90; ++frame) {
            wizard->update(1.0 / 60);
            stage.game.frame();
        }
    };
    settle();
    EXPECT_TRUE(menu.chosenMark().visible());
    // Card 1 is the selected mascot, while card 2 is unlocked as well: the mark follows the
    // selection and not the furthest unlock.
    EXPECT_EQ(menu.chosenMark().position(), menu.cards()[1]->position());
    stage.snap("wizard-last-rider");

    const scene::Rect page = menu.swipeBox().getBounds(nullptr);
    const scene::Rect panel = wizard->getBounds(nullptr);
    // True when a card straddles the page's right edge. With the edge at 300, a card from 280 to
    // 360 is cut, but one from 310 to 390 lies wholly outside and does not count.
    const auto cut = [&] {
        return std::ranges::any_of(menu.cards(), [&](const auto& card) {
            const scene::Rect box = card->getBounds(nullptr);
            return box.x < page.right() && box.right() > page.right();
        });
    };
    if (!stage.portrait()) {
        // The shipped plimbos fit a landscape page at once, drawn a little smaller: none is cut, and no arrow shows.
        EXPECT_FALSE(cut());
        EXPECT_FALSE(menu.scrollBack().visible());
        EXPECT_FALSE(menu.scrollOn().visible());
        // The strip may shrink to fit every card, but not below four fifths of its size.
        EXPECT_GE(menu.swipeBox().container().scaleX(), 0.8) << "still to be read";
        return;
    }
    ASSERT_TRUE(cut()) << "the strip reaches past the page";
    // The strip stands at its start, so only the arrow onward has anywhere to lead.
    EXPECT_FALSE(menu.scrollBack().visible());
    ASSERT_TRUE(menu.scrollOn().visible());
    EXPECT_TRUE(support::inside(panel, menu.scrollOn().getBounds(nullptr)));
    // Stops at the far end, when the arrow goes. The limit of ten taps makes an arrow that never
    // goes fail the check below instead of looping for ever.
    for (int tap = 0; tap < 10 && menu.scrollOn().visible(); ++tap) {
        stage.game.tap(menu.scrollOn());
        settle();
    }
    EXPECT_FALSE(menu.scrollOn().visible()) << "at the strip's far end";
    EXPECT_TRUE(menu.scrollBack().visible());
    EXPECT_FALSE(cut());
    const scene::Rect last = menu.cards().back()->getBounds(nullptr);
    EXPECT_LE(last.right(), page.right()) << "the last card in view";
}

TEST_P(MapWizardTest, EveryAbilityNameFitsItsCardInOneSizeBesideItsIcon) {
    open(0);
    // Gathers the sizes from all cards, so the comparison at the end holds across the whole row
    // and not just within a card.
    std::vector<double> sizes;
    for (const auto& card : wizard->abilityMenu().cards()) {
        // Inside the dashed border of the face, with a margin.
        const scene::Rect inner = card->face().getBounds(nullptr).inflated(-16);
        for (const auto& [icon, name] : card->abilityRows()) {
            // The bounds of the text itself, brought into the same space as the card's face. The
            // field around the text may be larger and would say nothing about the fit.
            const scene::Rect ink = name->transformTo(nullptr).apply(name->textBounds());
            EXPECT_TRUE(support::inside(inner, ink)) << name->text();
            EXPECT_GE(ink.x, icon->getBounds(nullptr).right() + 4) << name->text() << " stands clear of its icon";
            sizes.push_back(name->shownFontSize());
        }
    }
    if (stage.portrait()) {
        EXPECT_TRUE(sizes.empty()) << "a portrait card shows the icons alone";
        return;
    }
    // On an empty list min_element and max_element return the end, which must not be dereferenced
    // below.
    ASSERT_FALSE(sizes.empty());
    // Smallest equal to largest means that every name is drawn in one size.
    EXPECT_EQ(*std::ranges::min_element(sizes), *std::ranges::max_element(sizes));
}

// Runs every TEST_P above once for each device. The banner test is a plain TEST and is not
// repeated.
INSTANTIATE_TEST_SUITE_P(Layouts, MapWizardTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet));

} // namespace
