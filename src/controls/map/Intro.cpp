/*
 * Casts three IntroMinion scenes from one table and starts them together; the delay of each one
 * spreads them out in time.
 */
#include "controls/map/Intro.h"

#include "app/Config.h"
#include "controls/map/MapRecords.h"

namespace controls::map {

namespace {

struct Casting {
    const char* prefix;
    std::size_t mascot;
    double delay;
    scene::Point place;
    bool mirrored;
};

constexpr std::array<Casting, 3> CAST{{
    {"minion_1_", 1, 0.5, {180, 100}, false},
    {"minion_2_", 2, 1.1, {0, 120}, true},
    {"minion_3_", 3, 1.7, {85, -40}, false},
}};

} // namespace

Intro::Intro(const zintar::display::PageAsset& page) {
    const std::vector<MascotRecord> mascots = readMascots(app::Config::at("puzzle_mode.mascots"));
    for (std::size_t i = 0; i < CAST.size(); ++i) {
        const Casting& casting = CAST[i];
        // The modulo keeps the index inside a short list: with three records, index 3 takes record
        // 0. The list must hold at least one record.
        const std::string& mascot = mascots.at(casting.mascot % mascots.size()).smallImage;
        _minions[i] = add<IntroMinion>(page, casting.prefix, mascot, casting.delay);
        _minions[i]->setPosition(casting.place);
        if (casting.mirrored) {
            // Turned about its own middle, so that it keeps its place.
            _minions[i]->setX(casting.place.x + _minions[i]->width());
            _minions[i]->setScaleX(-1);
        }
    }
}

void Intro::start() {
    for (const auto& minion : _minions) {
        minion->start();
    }
}

// The third minion has the longest delay, 1.7, and so decides the result: 4 + 4 * 1.7 / 3, about
// 6.27 seconds.
double Intro::duration() const {
    double longest = 0;
    for (const auto& minion : _minions) {
        longest = std::max(longest, minion->duration());
    }
    return longest;
}

} // namespace controls::map
