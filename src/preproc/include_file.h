// Inclusion of source files: the lines of a file named on a +NAME line are inserted
// behind that line.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "preproc/preprocessor.h"

namespace zq1c {

// The files open at the line being prepared: the main source, then each file that the
// one below it included. Included lines follow their include line directly, so the walk
// over the lines leaves a file for good once it meets a line of a file below it.
struct OpenFiles {
    struct Entry {
        ZInt file;             // the file index its lines carry
        std::string identity;  // the environment's key of the file
    };
    std::vector<Entry> stack;
    std::unordered_set<std::string> identities;
    std::size_t included_bytes = 0;
    std::size_t included_lines = 0;
    int inclusions = 0;  // include lines read, each counted whatever its file holds
};

// Opens the chain with the main source file as file index 0.
OpenFiles open_files_start(const Preprocessor& pre);

// Reads the file named by the include line at `at` (a line whose first non-blank
// character is '+'), trying the source's folder and then the compiler's (state.names),
// inserts its lines behind the include line and turns the include line into a
// comment. Returns 1 when the file was read, 0 when it cannot be read or is one of the
// files open at that line (a file that includes itself, directly or through others).
int include_file(Preprocessor& pre, OpenFiles& open, SourceCursor& at);

}  // namespace zq1c
