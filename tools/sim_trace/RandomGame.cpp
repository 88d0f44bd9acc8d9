/*
 * Makes up a scenario from a seed. It picks a player, opponents, level and abilities, then steps
 * through the ticks and lets chance decide which inputs each one gets. All draws come from one
 * generator in a fixed order, so adding, removing or moving a draw changes the game that a seed
 * stands for.
 */
#include "sim_trace/RandomGame.h"

#include "foundation/util/Error.h"
#include "foundation/util/Random.h"

#include <numbers>

namespace sim_trace {

using namespace simulation;
using zintar::util::Random;

namespace {

constexpr int MIN_TICKS = 2000;
constexpr int MAX_TICKS = 5000;
constexpr int FIRST_PLAYER = 1001;
constexpr int PLAYERS = 5;
/// Ability ids are a byte wide.
constexpr int ABILITY_IDS = 256;
constexpr int MOST_ABILITIES = 4;
constexpr int LARGEST_BATCH = 8;
/// Aims reach this much beyond the cannon's limit, which the board must bring back.
constexpr double AIM_OVERREACH = 1.25;

/// The chance of each input in a tick, out of 1000.
constexpr int AIM_CHANCE = 80;
constexpr int FIRE_CHANCE = 70;
constexpr int SWAP_CHANCE = 12;
constexpr int INCOMING_CHANCE = 8;
constexpr int TARGET_CHANCE = 3;
constexpr int FORCE_CHANCE = 3;

// A chance of 80 is met by the draws 0 to 79 out of 1000, so it comes up in 8% of ticks, about 400
// times in a game of 5000.
bool happens(Random& random, int chance) {
    return random.randIndex(1000) < chance;
}

// The list must not be empty, as there would be no index to draw.
template <class Item>
const Item& pick(Random& random, const std::vector<Item>& items) {
    return items[random.randIndex(static_cast<int>(items.size()))];
}

/// Every code of the configuration once, in its order.
std::vector<std::string> codesOf(const SimConfig& config) {
    std::vector<std::string> codes;
    for (const auto& type : config.bubbleTypes.types()) {
        // When several types share a code, only the one that a lookup by that code returns is
        // kept, so the code is listed once. Types without a code are left out.
        if (!type->code.empty() && &config.bubbleTypes.getType(type->code) == type.get()) {
            codes.push_back(type->code);
        }
    }
    return codes;
}

std::vector<int> abilityIdsOf(const SimConfig& config) {
    std::vector<int> ids;
    // Tries each possible id in turn, so the list is in rising order.
    for (int id = 0; id < ABILITY_IDS; ++id) {
        if (config.abilities.getAbility(id) != nullptr) {
            ids.push_back(id);
        }
    }
    return ids;
}

/// Mostly an ability of the configuration, sometimes any id, which may have none.
int abilityId(Random& random, const std::vector<int>& known) {
    return known.empty() || random.randIndex(8) == 0 ? random.randIndex(ABILITY_IDS) : pick(random, known);
}

std::int32_t anySeed(Random& random) {
    // About half of the seeds are negated, so that both signs are tried.
    return random.randIndex(2) == 0 ? random.randInt() : -random.randInt();
}

} // namespace

Scenario randomGame(std::shared_ptr<const SimConfig> config, std::int32_t seed) {
    // The remainder also catches multiples such as the negated modulus, not just the two values in
    // the message.
    if (seed % Random::MODULUS == 0) {
        throw zintar::util::Error("A game's seed must not be 0 or " + std::to_string(Random::MODULUS));
    }
    const std::vector<int> levels = config->levels.getLevelList();
    if (levels.empty()) {
        throw zintar::util::Error("The configuration has no levels");
    }
    const std::vector<std::string> codes = codesOf(*config);
    const std::vector<int> abilityIds = abilityIdsOf(*config);

    Random random(seed);
    // Neighbouring seeds start alike; a few draws part them.
    for (int i = 0; i < 3; ++i) {
        random.randInt();
    }
    // With five players from 1001, drawing 2 gives id 1003 and leaves 1001, 1002, 1004 and 1005 as
    // opponents.
    const int id = FIRST_PLAYER + random.randIndex(PLAYERS);
    std::vector<int> opponents;
    for (int other = FIRST_PLAYER; other < FIRST_PLAYER + PLAYERS; ++other) {
        if (other != id) {
            opponents.push_back(other);
        }
    }
    // Braces evaluate their items from left to right, which fixes the order of these draws.
    // Parentheses would leave it to the compiler.
    InitData init{anySeed(random), anySeed(random), pick(random, levels), {}};
    for (int count = random.randRange(0, MOST_ABILITIES); count > 0; --count) {
        init.abilities.push_back(abilityId(random, abilityIds));
    }
    const int ticks = random.randRange(MIN_TICKS, MAX_TICKS);
    // The limit is converted from degrees to radians: a limit of 80 gives a reach of 100 degrees,
    // about 1.745.
    const double reach = AIM_OVERREACH * config->maxAimAngle * std::numbers::pi / 180;

    std::vector<Scenario::Input> inputs;
    int sequence = 0;
    // Inputs are appended tick by tick, which gives the order that the Scenario constructor
    // expects. Within a tick an aim comes before a swap and a swap before a shot.
    for (int tick = 0; tick < ticks; ++tick) {
        if (happens(random, AIM_CHANCE)) {
            // Stretches a draw between 0 and 1 to the range from -reach to reach: 0.75 gives half
            // the reach.
            inputs.push_back(inputs::aim(tick, (2 * random.randNumber() - 1) * reach));
        }
        if (happens(random, SWAP_CHANCE)) {
            inputs.push_back(inputs::push(tick, SwapEvent()));
        }
        if (happens(random, FIRE_CHANCE)) {
            inputs.push_back(inputs::push(tick, FireEvent()));
        }
        if (happens(random, INCOMING_CHANCE)) {
            // The size may be 0, so empty batches occur as well.
            std::vector<std::string> batch(random.randRange(0, LARGEST_BATCH));
            for (std::string& code : batch) {
                code = pick(random, codes);
            }
            // Arguments may be evaluated in any order, so only one of them draws from the
            // generator. A second draw here could make games differ between compilers.
            inputs.push_back(
                inputs::push(tick, IncomingBubblesEvent(std::move(batch), pick(random, opponents), sequence++)));
        }
        if (happens(random, TARGET_CHANCE)) {
            // One time in five the target is cleared instead of set to an opponent.
            inputs.push_back(
                inputs::target(tick, random.randIndex(5) == 0 ? BubbleExchange::NO_TARGET : pick(random, opponents)));
        }
        if (happens(random, FORCE_CHANCE)) {
            inputs.push_back(inputs::forceAbility(tick, abilityId(random, abilityIds)));
        }
    }
    return {std::move(config), id, ticks, std::move(init), std::move(inputs)};
}

} // namespace sim_trace
