// The inspector as one call: reads the robot file named on the command line and returns
// what to print and the exit status (0 done; 1 a file refused, a checksum that does not
// match, an address outside the code, a file that cannot be read; 2 a bad command line).
#pragma once

#include <string>
#include <vector>

namespace inspect {

struct InspectorRun {
    int status = 0;
    std::string out;
    std::string err;
};

InspectorRun run_inspector(const std::vector<std::string>& args);

}  // namespace inspect
