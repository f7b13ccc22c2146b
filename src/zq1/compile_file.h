// One robot compiled for the front door, by either width of the compiler: the same
// request that zq1c or zq1c16 would make, the files written (or not, for a check) and
// the error in the gnu form. The 16-bit face is this file's twin, built with the 16-bit
// library (see CMakeLists.txt); only the plain types below cross between the two.
#pragma once

#include <cstddef>
#include <string>

namespace zq1 {

struct FileJob {
    std::string source_name;   // as the user typed it
    std::string program_path;  // the running executable, whose folder holds include files too
    bool preprocessed_file = false;  // -p
    bool listing_file = false;       // -l
    bool debug_info = false;         // -d
    bool write_files = true;         // false: compile, write nothing (zq1 check)
    // Every independent error of the file, not only the first (the files written are the
    // first compile's, as ever).
    bool all_errors = false;
};

struct FileOutcome {
    int status = 0;              // 0 when the robot compiled
    std::size_t code_bytes = 0;  // the robot's code, after a good compile
    std::string diagnostic;      // the errors in the gnu form; empty after a good compile
};

}  // namespace zq1

namespace zq1c {
zq1::FileOutcome compile_file(const zq1::FileJob& job);
}
namespace zq1c16 {
zq1::FileOutcome compile_file(const zq1::FileJob& job);
}
