#include "sim_trace/Scenario.h"
#include "sim_trace/Trace.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr
            << "Usage: sim_trace SCENARIO.json\nPlays a scripted game of one board and prints what each tick did.\n";
        return 2;
    }
    try {
        std::cout << sim_trace::trace(sim_trace::Scenario(argv[1])) << std::flush;
        return std::cout ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "sim_trace: " << error.what() << '\n';
        return 1;
    }
}
