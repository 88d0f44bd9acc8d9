#pragma once

#include "support/monkey/Monkey.h"

namespace support {

/// Leads the game from wherever it is into a race, as a player who knows the way would: past the title, the options
/// panel, the map's dialogues, flashes and wizard, to a sign that is open. Where it knows no better move it lets the
/// monkey act. True once a race is under way; false if none is after that much game time.
bool leadIntoRace(GameDriver& game, Monkey& monkey, double seconds = 300);

} // namespace support
