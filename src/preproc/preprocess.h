// The preprocessor: includes, comments, upper-casing, macros, the header lines, and
// the translation of structured statements into flat lines.
#pragma once

#include "driver/compile_state.h"

namespace zq1c {

// Turns state.source_lines into state.preprocessed_lines, using the file names in
// state.names (base_name, source_dir, program_dir). Creates the file name list and the
// macro list in state.preproc. Returns the line START:, which ends the header lines and
// begins the code. Errors are reported and end the run.
TextNode* preprocess(CompileState& state);

}  // namespace zq1c
