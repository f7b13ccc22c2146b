// What a compile is asked to write besides the robot file: the command line's -p, -l and
// -d, carried as they are from the request to the last phase.
#pragma once

namespace zq1c {

struct Options {
    bool preprocessed_file = false;  // -p: write the preprocessed text (.ZQ!)
    bool listing_file = false;       // -l: write the listing (.lst)
    bool debug_info = false;         // -d: add the debug section to the robot file
};

}  // namespace zq1c
