#pragma once

#include "display/Mediator.h"
#include "mediators/RateAppButtonHost.h"
#include "views/map/MapScreen.h"

namespace models {
class PuzzleModeModule;
}

namespace mediators::map {

/// Reads the player's progress into the map, and sends what the player does there out on the bus. It never writes
/// the profile itself.
class MapScreenMediator : public display::MediatorOf<views::map::MapScreen>, public RateAppButtonHost {
public:
    explicit MapScreenMediator(views::map::MapScreen& view);

    /// The results of the last race, if any.
    void onShow() override;

    // Called by name by the flow.

    void restoreMenu();
    void requestStartGame();
    void showRateAppButton() override;
    void hideRateAppButton() override;
    void gameComplete(bool hasFullStars);

protected:
    void onLoadComplete() override;

private:
    /// `instantUpdate` sets the counters at once, rather than letting them run.
    void refresh(bool instantUpdate);
    /// The profile's group, or the default one when the saved group is missing or unknown.
    std::string group() const;

    void onPuzzleSelected(const controls::map::PuzzleSelection& selection);
    void onStartClicked(const app::PuzzleChoice& choice);
    void onNormalModeSelected();
    void onHardModeSelected(bool goToEnd);
    void onResultsDismissed();

    std::string _defaultGroup;
    /// The stars that the last race added to its puzzle.
    int _lastStarsEarned = 0;
};

} // namespace mediators::map
