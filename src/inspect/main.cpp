// zq1c-inspect: reads a robot file back and shows what is inside.
#include <cstdio>
#include <string>
#include <vector>

#include "inspect/run_inspector.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    inspect::InspectorRun run = inspect::run_inspector(args);
    std::fwrite(run.out.data(), 1, run.out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(run.err.data(), 1, run.err.size(), stderr);
    return run.status;
}
