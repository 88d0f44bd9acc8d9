/*
 * Builds the map of a race and works out how many bubbles the pops and drops of a tick send. The
 * map is a stack of randomly chosen segments, whose tokens become bubble types before the static
 * extra rules run over each row. Shuffles, token draws, rules and segment choices share one
 * generator, so moving one of them changes the whole map.
 */
#include "simulation/config/Level.h"

#include <algorithm>

namespace simulation {

using zintar::util::Random;

namespace {

const BubbleType* decode(const MapToken& token, const std::vector<const BubbleType*>& colours, Random& random) {
    switch (token.kind) {
    case MapToken::Kind::Colour:
        return colours[token.index];
    case MapToken::Kind::RandomColour:
        // An index of 3 draws among `colours[0]` to `colours[2]`.
        return colours[random.randIndex(token.index)];
    default:
        return token.type;
    }
}

void applyRules(const std::vector<ExtraBubbleProbability>& rules, MapRow row, Random& random) {
    for (const ExtraBubbleProbability& rule : rules) {
        rule.modifyLine(row, random);
    }
}

/// A level without a send entry has divisors of 0, whose infinite or undefined quotient converts to 0.
int sendTerm(int bubbles, double multiplier, double divisor) {
    return zintar::util::toInt(bubbles * multiplier / divisor);
}

} // namespace

void Level::fillMap(LevelMap& map, Random& random) const {
    map.resize(totalRows);
    std::vector<const BubbleType*> colours = randomCodes;
    const MapSegment* segment = &findMapSegment(nullptr, random);
    auto line = segment->lines.rbegin();

    // With 10 rows and segments of 4 lines, rows 9 to 6 and 5 to 2 are whole segments, and rows 1
    // and 0 take only the bottom two lines of a third.
    for (int index = totalRows - 1; index >= 0; --index) {
        // Each segment gets a fresh colour order, so a letter means one colour throughout a
        // segment but may mean another in the next.
        if (line == segment->lines.rbegin()) {
            random.shuffleVector(colours);
        }
        const MapRow row = map.resizeRow(index, line->size());
        for (std::size_t col = 0; col < row.size(); ++col) {
            row[col] = decode((*line)[col], colours, random);
        }
        applyRules(staticExtraProbabilities, row, random);

        // This draws even after the map's last row.
        if (++line == segment->lines.rend()) {
            segment = &findMapSegment(segment, random);
            line = segment->lines.rbegin();
        }
    }
}

const MapSegment& Level::findMapSegment(const MapSegment* last, Random& random) const {
    zintar::util::Probability<const MapSegment*> candidates;
    for (const MapSegment& segment : mapSegments) {
        if (last == nullptr || segment.canAttachToTopOf(*last)) {
            candidates.addProbability(&segment, segment.probability);
        }
    }
    // The fallback needs at least one segment to exist, which `loadMapSegments` makes sure of.
    return *candidates.randomValue(random).value_or(&mapSegments.front());
}

void Level::modifyLineDynamic(MapRow row, Random& random) const {
    applyRules(dynamicExtraProbabilities, row, random);
}

const BubbleType& Level::randomGridType(Random& random) const {
    return *randomCodes[random.randIndex(static_cast<int>(randomCodes.size()))];
}

std::optional<int> Level::sendCount(int popped, int dropped) const {
    // Without the first test, thresholds of 0 would make an idle board send on every tick.
    if (popped + dropped == 0 || popped < sendPopThreshold || dropped < sendDropThreshold) {
        return std::nullopt;
    }
    const int count = zintar::util::wrappingAdd(sendTerm(popped, sendPopMult, sendPopDiv),
                                                sendTerm(dropped, sendDropMult, sendDropDiv));
    // The lower bound is applied last and so wins if the two cross: a count of 7 with a maximum of
    // 5 and a minimum of 6 gives 6. `std::clamp` would be undefined there.
    return std::max(std::min(count, sendMax), sendMin);
}

} // namespace simulation
