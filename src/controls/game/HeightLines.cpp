/*
 * Keeps one dashed line and one portrait per racer in two parallel lists, where the index is the
 * seat. Scores, the top row and resets only change the lines' targets through `reposition`;
 * `update` then moves the lines and copies their y to the portraits. The atlas page has to be
 * there before the first `addProfile`, which reads its frames.
 */
#include "controls/game/HeightLines.h"

#include "app/Config.h"
#include "controls/AtlasFrame.h"
#include "models/player_stats/PlayerStats.h"

namespace controls {

HeightLines::HeightLines(double rowHeight, std::shared_ptr<scene::Container> profiles)
    : _rowHeight(rowHeight), _profileContainer(std::move(profiles)) {}

void HeightLines::onLoaderInitialized() {
    _page = requestPage(app::Config::at("textures.sim").text());
}

void HeightLines::addProfile(int id) {
    // The count before the push is the new seat, so seat, line and profile share one index.
    const auto seat = static_cast<int>(_lines.size());
    // Each new one goes behind those before it.
    const auto line = make<display::MovingContainer>();
    line->add<display::Image>(requireFrame(*_page, "line_dash_" + std::to_string(seat)));
    line->speed = app::Config::getSimShiftSpeed(_rowHeight);
    janitor().addChildAt(*this, line, 0);
    _lines.push_back(line);

    const auto profile = make<HeightLineProfile>(id, seat, *_page);
    profile->setX(x());
    janitor().addChildAt(*_profileContainer, profile, 0);
    _profiles.push_back(profile);
}

void HeightLines::reset(int minRows) {
    _minRows = minRows;
    _top = minRows;
    for (const auto& profile : _profiles) {
        profile->position = 0;
    }
    for (const auto& line : _lines) {
        // Setting y as well as the target makes the lines jump to the start instead of sliding
        // there.
        line->setY(_rowHeight * minRows);
        line->setTargetY(_rowHeight * minRows);
    }
    reposition();
}

void HeightLines::setTop(int row) {
    _top = row;
    reposition();
}

void HeightLines::updatePositions(const app::Standings& standings) {
    for (const models::PlayerStats* stats : standings) {
        for (const auto& profile : _profiles) {
            // Standings come in rank order, so racers are found by id, not by index.
            if (profile->id() == stats->id()) {
                profile->position = stats->currentScore();
            }
        }
    }
    reposition();
}

void HeightLines::reposition() {
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // With rows 20 high, a top of 12 and a score of 5, the line heads for y 140.
        _lines[i]->setTargetY(_rowHeight * (_top - _profiles[i]->position));
    }
}

void HeightLines::update(double deltaTime) {
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        _lines[i]->update(deltaTime);
        _profiles[i]->setY(_lines[i]->y());
    }
}

} // namespace controls
