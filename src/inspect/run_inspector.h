// The inspector as one call: reads the robot file named on the command line and returns
// what to print and the exit status (0 done; 1 a file refused, a checksum that does not
// match, an address outside the code, a file that cannot be read; 2 a bad command line).
#pragma once

#include <string>
#include <vector>

#include "inspect/output_sink.h"

namespace inspect {

// The report goes to `out` as it is made; messages for standard error are appended to
// `err`. Returns the exit status. Memory that runs out ends the run with status 1 and a
// message, whatever was written by then. `program_path` is the inspector's own path:
// include files that stand beside it are found as the compiler finds those beside it.
int run_inspector(const std::vector<std::string>& args, OutputSink& out, std::string& err,
                  const std::string& program_path = "");

struct InspectorRun {
    int status = 0;
    std::string out;
    std::string err;
};

// The same, with the report gathered in a string.
InspectorRun run_inspector(const std::vector<std::string>& args, const std::string& program_path = "");

}  // namespace inspect
