/*
 * Reads the hand-drawn map segments of a level and checks that stacking them keeps long and short
 * rows alternating. Lines are split into tokens and checked for width, and neighbouring lines of a
 * segment must differ in length. An entry marked for inverting yields two segments. At the end a
 * search over the possible stacks follows the same choice of segments as `Level::findMapSegment`,
 * so a change to one has to be made in the other.
 */
#include "simulation/config/SegmentReader.h"

#include "simulation/config/Reading.h"
#include "simulation/config/SimConfig.h"

#include <fmt/core.h>

#include <queue>

namespace simulation {

namespace {

// The token must not be empty. With 4 colours, a first character from a to d or 1 to 4 decides
// alone, whatever follows it; other tokens, such as "e" or "5", are looked up as codes.
MapToken readToken(std::string_view token, int colours, const BubbleTypeDB& types, const ConfigNode& line) {
    if (token == ".") {
        return {};
    }
    const int first = static_cast<unsigned char>(token.front());
    if (const int letter = first - 'a'; letter >= 0 && letter < colours) {
        return {MapToken::Kind::Colour, letter};
    }
    if (const int digit = first - '0'; digit >= 1 && digit <= colours) {
        return {MapToken::Kind::RandomColour, digit};
    }
    return {MapToken::Kind::Fixed, 0, &findType(types, token, line)};
}

MapSegment::Line readLine(const ConfigNode& node, int colours, const SimConfig& config) {
    const std::string text = node.text();
    MapSegment::Line line;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
        // After the last token `end` is `npos`: `substr` then stops at the end of the text, and
        // the next search finds nothing, which ends the loop.
        const std::size_t end = text.find(' ', start);
        line.push_back(readToken(text.substr(start, end - start), colours, config.bubbleTypes, node));
        start = text.find_first_not_of(' ', end);
    }
    if (std::ssize(line) != config.cols && std::ssize(line) != config.cols - 1) {
        node.fail(fmt::format("has {} cells, but rows have {} or {}", line.size(), config.cols, config.cols - 1));
    }
    return line;
}

std::vector<MapSegment::Line> readLines(const ConfigNode& list, int colours, const SimConfig& config) {
    std::vector<MapSegment::Line> lines;
    for (const ConfigNode& node : list.items()) {
        MapSegment::Line line = readLine(node, colours, config);
        if (!lines.empty() && lines.back().size() == line.size()) {
            node.fail("is as long as the line above it, but long and short rows alternate");
        }
        lines.push_back(std::move(line));
    }
    if (lines.empty()) {
        list.fail("needs at least one line");
    }
    return lines;
}

/// The segments that can be chosen to lie on `last`, or to start a map when that is null.
std::vector<std::size_t> successorsOf(const MapSegment* last, const std::vector<MapSegment>& segments) {
    std::vector<std::size_t> successors;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].probability > 0 && (last == nullptr || segments[i].canAttachToTopOf(*last))) {
            successors.push_back(i);
        }
    }
    return successors.empty() ? std::vector<std::size_t>{0} : successors;
}

/// Where no segment attaches, the first one is used regardless. This finds a segment, reachable within `totalRows`,
/// on which that would put two rows of one length together.
std::optional<std::size_t> findBadFallback(const std::vector<MapSegment>& segments, int totalRows) {
    // The height of a map whose top segment is the given one, lowest first.
    using Stack = std::pair<std::ptrdiff_t, std::size_t>;
    std::priority_queue<Stack, std::vector<Stack>, std::greater<>> stacks;
    for (const std::size_t first : successorsOf(nullptr, segments)) {
        stacks.emplace(std::ssize(segments[first].lines), first);
    }
    std::vector<bool> seen(segments.size());
    // A stack that already reaches `totalRows` needs nothing on top: with 10 rows, a stack of 4 is
    // examined and one of 10 is not.
    while (!stacks.empty() && stacks.top().first < totalRows) {
        const auto [height, top] = stacks.top();
        stacks.pop();
        // The lowest stack comes out first, so a later one with the same top is no lower and can
        // reach nothing new.
        if (seen[top]) {
            continue;
        }
        seen[top] = true;
        for (const std::size_t next : successorsOf(&segments[top], segments)) {
            // Segments that attach differ in the length of their touching lines, so this can be
            // true only for the fallback.
            if (segments[next].lines.back().size() == segments[top].lines.front().size()) {
                return top;
            }
            stacks.emplace(height + std::ssize(segments[next].lines), next);
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<MapSegment> loadMapSegments(const ConfigNode& list, const Level& level, const SimConfig& config) {
    const auto colours = static_cast<int>(level.randomCodes.size());
    std::vector<MapSegment> segments;
    std::vector<ConfigNode> sources;
    // Each weight counts twice, split between two orientations or whole in one, and the total must fit in 32 bits.
    int weightLeft = std::numeric_limits<int>::max() / 2;
    for (const ConfigNode& entry : list.items()) {
        const int weight = readInt(entry.at(0), 0, weightLeft);
        const bool invert = entry.at(1).boolean();
        weightLeft -= weight;
        // A weight of 3 gives one segment of 6, or 3 to each of two orientations, so an entry's
        // share does not depend on inverting.
        segments.push_back({invert ? weight : 2 * weight, readLines(entry.at(2), colours, config)});
        if (invert) {
            segments.push_back(segments.back().inverted());
        }
        // Fills the one or two new slots, so that `sources[i]` is the entry behind `segments[i]`.
        sources.resize(segments.size(), entry);
    }
    // Tested before the search, which takes segment 0 for granted.
    if (segments.empty()) {
        list.fail("must not be empty");
    }
    if (const auto bad = findBadFallback(segments, level.totalRows)) {
        sources[*bad].fail("no segment attaches on top of it, and the first one, used instead, would break the "
                           "alternation of long and short rows");
    }
    return segments;
}

} // namespace simulation
