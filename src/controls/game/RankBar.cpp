/*
 * Turns the standings into a ladder of portraits. Each call of updatePositions computes target
 * heights from the score differences and stores the rank order in _order; each update then lets
 * the portraits glide and has keepApart correct the places shown. Both work on _profiles, whose
 * index is the racer's id minus _localId, so index 0 is the local racer. addProfile reads the
 * loaded page, so it has to wait until loading is complete.
 */
#include "controls/game/RankBar.h"

#include "app/Config.h"
#include "foundation/util/Numbers.h"
#include "models/player_stats/PlayerStats.h"

#include <algorithm>

namespace controls {

namespace {
/// The local portrait keeps this far from the ladder's ends.
constexpr double END_MARGIN = 100;
} // namespace

RankBar::RankBar(int localId, double rowHeight)
    : _localId(localId),
      _rowHeight(zintar::util::toInt(rowHeight)),
      _shiftSpeed(app::Config::getSimShiftSpeed(rowHeight)) {}

void RankBar::onLoaderInitialized() {
    _page = requestPage(app::Config::at("textures.sim").text());
}

void RankBar::onLoadComplete() {
    // The regions count from 1 and the array from 0: _ranks[0] holds profile_rank_1.
    for (std::size_t rank = 0; rank < _ranks.size(); ++rank) {
        _ranks[rank] = _page["profile_rank_" + std::to_string(rank + 1)];
    }
}

// The seat is the number of portraits added before, and profileOf finds it again as id minus
// _localId, so ids must arrive consecutively from the local one. Seat 0 starts at the middle, seat
// 1 at 45 below it and seat 2 at 70. The target is set to the same place, so nothing glides before
// the first standings.
void RankBar::addProfile(int id) {
    const auto seat = static_cast<int>(_profiles.size());
    const auto profile = add<RankBarProfile>(id, seat, *_page);
    profile->speed = _shiftSpeed;
    const double y =
        app::Config::stageHeight() / 2 + SPACING_REGULAR * seat + (seat > 0 ? SPACING_PLAYER - SPACING_REGULAR : 0);
    profile->setY(y);
    profile->setTargetY(y);
    _profiles.push_back(profile);
}

// An id below the local one, or past the last portrait, gives null.
RankBarProfile* RankBar::profileOf(int id) const {
    const int index = id - _localId;
    return index >= 0 && index < static_cast<int>(_profiles.size()) ? _profiles[index].get() : nullptr;
}

// Replaces the plain shift speed that addProfile gave. On a stage 600 high a row is worth 10
// points here, so the speed is the rows shifted per second times 10.
void RankBar::reset() {
    // In the time that a board shifts by a row, a portrait moves a sixtieth of the stage's height.
    const double speed = _shiftSpeed * (app::Config::stageHeight() / (2 * HALF_ROW_COUNT)) / _rowHeight;
    for (const auto& profile : _profiles) {
        profile->speed = speed;
    }
}

void RankBar::update(double deltaTime) {
    for (const auto& profile : _profiles) {
        profile->update(deltaTime);
    }
    // Has to follow the glide: it corrects the places just reached, and a glide after it could
    // bring portraits together again.
    keepApart();
}

void RankBar::keepApart() {
    // The portraits glide, and one that overtakes another would pass through it and cover its badge: the shown places
    // keep the ladder's order and spacing, counted out from the local portrait, which never moves for them.
    const std::size_t local = std::ranges::find(_order, 0) - _order.begin();
    // Before the first standings _order is empty, so there is no local portrait to count from.
    if (local >= _order.size()) {
        return;
    }
    // The wider gap applies beside the local portrait, which is index 0.
    const auto gapTo = [](std::size_t index) { return index == 0 ? SPACING_PLAYER : SPACING_REGULAR; };
    // Within the ladder's ends, with room for those further out, so that none is pushed under the pieces beyond.
    const double middle = app::Config::stageHeight() / 2;
    // On a stage 600 high, ranks 0 and 1 above the local racer may not rise past 100 and 125;
    // below, the last rank stops at 500 and the one before it at 475.
    for (std::size_t rank = 0; rank < _order.size(); ++rank) {
        RankBarProfile& profile = *_profiles[_order[rank]];
        if (rank < local) {
            profile.setY(std::max(profile.y(), END_MARGIN + SPACING_REGULAR * static_cast<double>(rank)));
        } else if (rank > local) {
            const auto outside = static_cast<double>(_order.size() - 1 - rank);
            profile.setY(std::min(profile.y(), 2 * middle - END_MARGIN - SPACING_REGULAR * outside));
        }
    }
    // Works outward from the local portrait, so each is measured against a neighbour already
    // settled. With the local one at 300, a portrait at 290 goes to 255 and the next can be no
    // lower than 230. Only the shown y changes; the targets stay. The decrement inside the
    // condition lets the unsigned rank reach 0 without wrapping.
    for (std::size_t rank = local; rank-- > 0;) {
        RankBarProfile& above = *_profiles[_order[rank]];
        const RankBarProfile& below = *_profiles[_order[rank + 1]];
        above.setY(std::min(above.y(), below.y() - gapTo(_order[rank + 1])));
    }
    for (std::size_t rank = local + 1; rank < _order.size(); ++rank) {
        RankBarProfile& lower = *_profiles[_order[rank]];
        const RankBarProfile& upper = *_profiles[_order[rank - 1]];
        lower.setY(std::max(lower.y(), upper.y() + gapTo(_order[rank - 1])));
    }
}

void RankBar::updatePositions(const app::Standings& standings) {
    const auto local = std::ranges::find_if(standings, [this](const auto* stats) { return stats->id() == _localId; });
    RankBarProfile* localProfile = profileOf(_localId);
    // Without the local racer there is nothing to measure against, so the former targets and order
    // stay.
    if (local == standings.end() || !localProfile) {
        return;
    }
    const int localScore = (*local)->currentScore();
    const auto localRank = static_cast<std::size_t>(local - standings.begin());
    const double middle = app::Config::stageHeight() / 2;
    const double range = middle - END_MARGIN;

    for (std::size_t rank = 0; rank < standings.size(); ++rank) {
        RankBarProfile* profile = profileOf(standings[rank]->id());
        if (!profile) {
            continue;
        }
        if (rank < _ranks.size() && _ranks[rank]) {
            profile->setRankTexture(_ranks[rank]);
        }
        // The local racer gets a new badge but keeps the target at the middle.
        if (profile == localProfile) {
            continue;
        }
        // Positive when the rival is behind, which puts them lower. With the middle at 300 and a
        // range of 200, a rival 15 rows ahead gets 300 - 200 * 15 / 30 = 200; beyond 30 rows the
        // place no longer changes.
        const int difference =
            std::clamp(localScore - standings[rank]->currentScore(), -HALF_ROW_COUNT, HALF_ROW_COUNT);
        profile->setTargetY(middle + range * difference / HALF_ROW_COUNT);
        // Better places are drawn behind worse ones.
        setChildIndex(*profile, std::min(rank, childCount() - 1));
    }
    setChildIndex(*localProfile, childCount() - 1);

    // For a racer without a portrait this may wrap to a huge index; fixDistance turns it away by
    // its size check, and _order takes only racers that have one.
    const auto indexOf = [this, &standings](std::size_t rank) {
        return static_cast<std::size_t>(standings[rank]->id() - _localId);
    };
    _order.clear();
    for (std::size_t rank = 0; rank < standings.size(); ++rank) {
        if (profileOf(standings[rank]->id())) {
            _order.push_back(indexOf(rank));
        }
    }
    // Takes the rivals ahead from the nearest outward, and compares each with all between it and
    // the local racer, beginning at the local one. Two rivals who both aim at 290 beside a local
    // 300 end at 255 and 230.
    for (std::size_t rank = localRank; rank-- > 0;) {
        for (std::size_t staying = localRank; staying > rank; --staying) {
            fixDistance(indexOf(rank), indexOf(staying), DIRECTION_UP);
        }
    }
    for (std::size_t rank = localRank + 1; rank < standings.size(); ++rank) {
        for (std::size_t staying = localRank; staying < rank; ++staying) {
            fixDistance(indexOf(rank), indexOf(staying), DIRECTION_DOWN);
        }
    }
}

void RankBar::fixDistance(std::size_t toMove, std::size_t toStay, int direction) {
    if (toMove >= _profiles.size() || toStay >= _profiles.size()) {
        return;
    }
    RankBarProfile& moving = *_profiles[toMove];
    const RankBarProfile& staying = *_profiles[toStay];
    // The gap belongs to the portrait that stays: 45 from the local one, 25 from a rival.
    const double gap = toStay == 0 ? SPACING_PLAYER : SPACING_REGULAR;
    if (std::abs(moving.targetY() - staying.targetY()) < gap) {
        moving.setTargetY(direction == DIRECTION_UP ? staying.targetY() - gap : staying.targetY() + gap);
    }
}

} // namespace controls
