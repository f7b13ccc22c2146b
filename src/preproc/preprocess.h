// The preprocessor: includes, comments, upper-casing, macros, the header lines, and
// the translation of structured statements into flat lines.
#pragma once

#include <string>

#include "driver/compile_state.h"

namespace zq1c {

// Preprocesses `source`, the text of the main source file, into `program`: the
// preprocessed lines, the line START: that ends the header lines and begins the code,
// and the macros. Includes are looked for by the file names in state.names (source_dir,
// program_dir); program.files becomes the main source's base name, then each
// included file's name. Errors are reported and end the run, leaving in `program` what
// was made up to there.
void preprocess(CompileState& state, std::string source, PreprocessedProgram& program);

}  // namespace zq1c
