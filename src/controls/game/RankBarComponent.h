#pragma once

#include "controls/game/GameScreenComponent.h"
#include "controls/game/HeightLines.h"
#include "controls/game/RankBar.h"

#include <vector>

namespace controls {

/// The standings on the race screen, measured against the local racer: the rank bar (landscape only) and the height
/// lines. Their portraits are drawn at run time, from each racer's small atlas, into slots that the board page keeps
/// for them, and again after the GPU context has been made anew.
class RankBarComponent : public GameScreenComponent {
public:
    /// The rank bar stands this far right of the local board.
    static constexpr double RANK_BAR_GAP = 30;
    /// It keeps this far from the frame of a small board beyond it, and is shrunk if it must be.
    static constexpr double RANK_BAR_CLEARANCE = 2;
    /// Where a racer's figure stands in their portrait slot, and how large.
    static constexpr double PORTRAIT_X = 2;
    static constexpr double PORTRAIT_Y = 2;
    static constexpr double PORTRAIT_SCALE = 0.5;

    RankBarComponent(GameScreenHost& gameScreen, int simId, bool hasHeightLines, bool hasRankBar);

    void dispose() override;
    void initCharacters(const Players& players) override;
    void onLoadComplete() override;
    void reset(simulation::Sim& sim) override;
    void syncSim(simulation::Sim& sim) override;
    void update(double deltaTime) override;
    void onStatsChanged(const app::Standings& standings) override;
    void animateIn() override;
    void animateOut() override;

    /// Draws every racer's face into their seat's portrait slot.
    void drawPortraits();
    /// Null when not built.
    RankBar* rankBar() const { return _rankBar.get(); }
    HeightLines* heightLines() const { return _heightLines.get(); }
    const std::shared_ptr<display::Sprite>& heightProfiles() const { return _heightProfiles; }
    bool redrawPending() const { return _redrawPending; }
    /// Seats that have been drawn, counting every redraw.
    int portraitsDrawn() const { return _portraitsDrawn; }

private:
    void fitRankBar(double boardRight);

    int _simId;
    std::vector<int> _ids;
    bool _redrawPending = false;
    int _portraitsDrawn = 0;
    std::shared_ptr<RankBar> _rankBar;
    std::shared_ptr<HeightLines> _heightLines;
    std::shared_ptr<display::Sprite> _heightProfiles;
};

} // namespace controls
