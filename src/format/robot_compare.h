// Holds two robot files written with a debug section against each other: the robot
// they describe (header and code) must be byte for byte the same, and so must the debug
// section's file names and names; its line table may differ only by the line numbers of
// the main file that the formatter moved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "format/line_map.h"

namespace zq1c::format {

struct RobotComparison {
    bool same = true;
    std::string what;       // the first difference, in words; empty when the same
    int line = 0;           // the main file's line (old numbering) nearest to it, 0 if none
};

RobotComparison compare_robots(std::string_view before, std::string_view after,
                               const LineMap& lines);

}  // namespace zq1c::format
