#pragma once

#include "support/game/GameDriver.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace views::map {
class MapScreen;
}

namespace support {

// The ways about the map that the journeys and the tour share. Every wait throws as the driver's do.

/// The map, once it has faded in.
views::map::MapScreen& waitForMap(GameDriver& game);
/// A returning player's way from the title to a settled map.
views::map::MapScreen& fromTheTitleToTheMap(GameDriver& game);

/// A saved game with these stars on the normal group's first signs, standing at `lastPuzzle`.
GameOptions preparedProfile(Device device, std::vector<int> stars, int lastPuzzle, std::string config = {});

/// Sets `started` once the map asks for a race.
void watchForTheStart(GameDriver& game, bool& started);

bool wizardIsUp(views::map::MapScreen& map);
/// Whether an arrow or the mode list stands on the stage.
bool controlsInView(views::map::MapScreen& map);

/// Waits until `done`, reading every dialogue away on the way there.
void readOn(GameDriver& game, views::map::MapScreen& map, const std::function<bool()>& done, std::string_view what);
/// Waits for a dialogue to be read, and taps it away.
void dismissDialogue(GameDriver& game, views::map::MapScreen& map);
/// Taps the wizard's set `abilityId` and says yes to its price, saving the question as `shot` if one is given.
void hireTheSet(GameDriver& game, int abilityId, std::string_view shot = {});
/// From a tapped sign or the airship, through its story and the wizard, to the free set confirmed. With `shots`, saves
/// the plimbos' row as `<shots>-mascots` and the kits as `<shots>-tools`.
void hireTheFreeSet(GameDriver& game, views::map::MapScreen& map, const bool& started, std::string_view shots = {});

/// Past the lineup and a lesson's hints to the race's start.
void raceToTheStart(GameDriver& game);
/// Puts a strong hand in the player's seat and runs the race to its end unrasterised.
void runTheRaceOut(GameDriver& game);
/// The race that the map asked for, with a strong hand in the player's seat, to its results and back to the map.
views::map::MapScreen& raceBackToTheMap(GameDriver& game);
/// From the title to the sign of that index, and through the wizard with the free set until its race is asked for.
void rideToTheSign(GameDriver& game, int index, std::string_view shots = {});
/// The same, then its race and back to the map.
views::map::MapScreen& raceTheSign(GameDriver& game, int index);
/// Waits for the result flash to take a tap.
void waitForFlash(GameDriver& game, views::map::MapScreen& map);

} // namespace support
