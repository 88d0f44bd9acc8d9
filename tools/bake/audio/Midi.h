#pragma once

#include <string_view>

namespace bake {

/// The length of a standard MIDI file of one tempo, rounded to a whole quarter note.
double midiSeconds(std::string_view file);

} // namespace bake
