#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program from the PATH, without a shell, and gives all that it printed. Throws if it fails.
std::string runProgram(std::vector<std::string> command);

} // namespace bake
