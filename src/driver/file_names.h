// The file names of a compile, derived from the source argument and the program's path.
#pragma once

#include <string>

#include "driver/compile_state.h"

namespace zq1c {

// program_dir, source_name, source_dir, base_name and list_name. The preprocessed and
// robot file names are formed later, when they are needed.
FileNames derive_file_names(const char* program_path, const std::string& source);
// `source` with its last character replaced (ROBOT.ZQ1 gives ROBOT.ZQ! and ROBOT.ZQ0).
std::string replace_last_character(const std::string& source, char c);

// Refuses names longer than their buffers ("Too big name") and source names that an
// output of this run would overwrite ("Illegal extention"); reports without a line.
// Called before the options reach `state`, so that a refusal creates no listing.
void check_file_names(CompileState& state, const Options& options);

// The compiler's own folder: asked of the environment the first time it is needed when
// the request left it to be found. A folder past its bound is "Too big name".
const std::string& program_dir(CompileState& state);

}  // namespace zq1c
