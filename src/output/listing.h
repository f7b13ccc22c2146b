// The listing file (.lst): source lines, header dump, annotated code, names and labels.
#pragma once

#include <string>
#include <string_view>

#include "driver/compile_state.h"

namespace zq1c {

// Writes the listing of `program` as state.names.list_name, part by part as it grows.
// `robot_header` is the robot file's bytes before its code, as written. The main source
// is echoed as the compile read it (Environment::open_input_again); a source that can no
// longer be had so, or a listing file that cannot be written, is "Can't open file".
void write_listing_file(CompileState& state, const CompiledProgram& program,
                        std::string_view robot_header);
// Appends to `listing` what write_listing_file writes.
void write_listing(CompileState& state, const CompiledProgram& program,
                   std::string_view robot_header, std::string& listing);

}  // namespace zq1c
