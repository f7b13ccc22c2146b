// zq1c-inspect: reads a robot file back and shows what is inside.
#include <cstdio>
#include <string>
#include <vector>

#include "inspect/run_inspector.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    inspect::InspectorRun run = inspect::run_inspector(args);
    bool written = std::fwrite(run.out.data(), 1, run.out.size(), stdout) == run.out.size();
    written = std::fflush(stdout) == 0 && written && !std::ferror(stdout);
    std::fwrite(run.err.data(), 1, run.err.size(), stderr);
    // A report cut short by a full disk or a closed pipe is no report.
    if (!written) {
        std::fputs("zq1c-inspect: cannot write the output\n", stderr);
        return run.status == 0 ? 1 : run.status;
    }
    return run.status;
}
