// The listing file (.lst): source lines, header dump, annotated code, names and labels.
#pragma once

#include <string>

#include "driver/compile_state.h"

namespace zq1c {

// Writes the listing file through the environment, part by part as it grows. The main
// source is echoed as it stands in the environment; a source or listing file that
// cannot be read or written is "Can't open file".
void write_listing_file(CompileState& state);
// Appends to `listing` what write_listing_file writes.
void write_listing(CompileState& state, std::string& listing);

}  // namespace zq1c
