// zq1c-inspect: reads a robot file back and shows what is inside.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "inspect/run_inspector.h"
#include "zq1c.h"

int main(int argc, char** argv) {
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        inspect::StreamSink out(stdout);
        std::string err;
        int status = inspect::run_inspector(args, out, err, zq1c::running_program_path(argv[0]));
        bool written = out.finish();
        std::fwrite(err.data(), 1, err.size(), stderr);
        // A report cut short by a full disk or a closed pipe is no report.
        if (!written) {
            std::fputs("zq1c-inspect: cannot write the output\n", stderr);
            return status == 0 ? 1 : status;
        }
        return status;
    } catch (const std::bad_alloc&) {
        // Memory ran out before the file was even named (the arguments, the messages).
        std::fputs("zq1c-inspect: not enough memory\n", stderr);
        return 1;
    }
}
