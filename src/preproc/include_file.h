// Inclusion of source files: the lines of a file named on a +NAME line are inserted
// behind that line.
#pragma once

#include <string>
#include <vector>

#include "driver/compile_state.h"

// For each file index, the file that included it and the path that was opened, so
// that a file which includes itself, directly or through others, is refused.
struct IncludeChain {
    std::vector<int> parent;  // -1 for the main file
    std::vector<std::string> path;
};

// Starts the chain with the main source file as file index 0.
IncludeChain include_chain_start(const CompileState& state);

// Reads the file named by the include line `line` (a line whose first non-blank
// character is '+'), trying state.names.source_dir and then state.names.program_dir,
// inserts its lines behind the include line and turns the include line into a
// comment. Returns 1 when the file was read, 0 when it cannot be opened or would
// include itself or nest too deep.
int include_file(CompileState& state, IncludeChain& chain, TextNode* line);
