#pragma once

#include <string>
#include <vector>

namespace zintar::display::debug::stat_graph {

/// A reserved name, with the record of one curve: the toolkit draws no graphs.
class StatGraph {
    struct DataSet {
        std::string name;
        int colour = 0;
        double scale = 1;
        int xoff = 0;
        std::vector<double> data;
        int lastY = 0;
    };
};

} // namespace zintar::display::debug::stat_graph
