/*
 * Builds the three ability cards from the configuration and the simulation's ability list, and
 * places them to suit the screen's orientation. The constructor creates the cards, then levels the
 * size of their names, then positions them by their measurements. Later, updateLocks passes lock
 * states on to the cards by index, in the order of the configuration.
 */
#include "controls/map/AbilityMenu.h"

#include "app/Config.h"
#include "foundation/util/Error.h"
#include "models/Models.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace controls::map {

namespace {

constexpr double LANDSCAPE_GAP = 16;
constexpr double PORTRAIT_GAP = 4;

} // namespace

AbilityMenu::AbilityMenu(const zintar::display::PageAsset& page, const ButtonSounds& sounds, double width,
                         double height) {
    setTouchable(true);
    const app::ConfigNode sets = app::Config::at("puzzle_mode.ability_sets");
    // The loops below index three sets and the layout reads the front card, so a shorter list is
    // reported first.
    if (sets.size() < SETS) {
        sets.fail("the wizard shows three ability sets");
    }
    const auto& abilityList = models::Models::simConfig().abilities;
    for (std::size_t i = 0; i < SETS; ++i) {
        const app::ConfigNode set = sets.at(i);
        std::vector<const simulation::Ability*> abilities;
        for (const app::ConfigNode& id : set["abilities"].items()) {
            const simulation::Ability* ability = abilityList.getAbility(id.integer());
            // AbilitySet reads through these pointers unchecked, so an unknown id must not reach
            // it.
            if (!ability) {
                id.fail("no such ability");
            }
            abilities.push_back(ability);
        }
        _cards.push_back(add<AbilitySet>(page, sounds, set["id"].integer(), set["title"].integer(),
                                         set["currency"].integer(0), set["cost"].integer(0), abilities));
    }
    // The abilities' names of all three cards in one size: the largest in which the longest fits.
    double nameSize = std::numeric_limits<double>::infinity();
    for (const auto& card : _cards) {
        nameSize = std::min(nameSize, card->nameSize());
    }
    for (const auto& card : _cards) {
        card->setNameSize(nameSize);
    }
    // The first card's size stands for all three, so the cards must share one size to line up.
    const double cardWidth = _cards.front()->width();
    const double cardHeight = _cards.front()->height();
    if (app::Config::isPortraitMode()) {
        const double top = std::round((height - SETS * cardHeight - (SETS - 1) * PORTRAIT_GAP) / 2);
        for (std::size_t i = 0; i < SETS; ++i) {
            _cards[i]->setPosition(std::round((width - cardWidth) / 2),
                                   top + static_cast<double>(i) * (cardHeight + PORTRAIT_GAP));
        }
        return;
    }
    const double middle = std::round((width - cardWidth) / 2);
    const double top = std::round((height - cardHeight) / 2);
    // Card 1 is in the middle and its neighbours go one step either way: in a width of 800, cards
    // 200 wide sit at 84, 300 and 516.
    for (std::size_t i = 0; i < SETS; ++i) {
        _cards[i]->setPosition(middle + (static_cast<double>(i) - 1) * (cardWidth + LANDSCAPE_GAP), top);
    }
}

void AbilityMenu::updateLocks(const std::vector<bool>& locked) {
    // Cards beyond the end of a shorter list keep the lock state they had.
    for (std::size_t i = 0; i < std::min(locked.size(), _cards.size()); ++i) {
        _cards[i]->setLock(locked[i]);
    }
}

} // namespace controls::map
