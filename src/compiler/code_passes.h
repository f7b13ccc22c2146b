// The two code passes: statements, labels, DEF, assignments, conditions and commands.
#pragma once

#include "driver/compile_state.h"

namespace zq1c {

// Compiles the lines from START: on once. Pass 1 learns the address of every label,
// variable and array; pass 2 writes the same code again with all of them known.
// state.code must hold kCodeBufferSize bytes. Errors end the run.
void run_code_pass(CompileState& state, TextNode* start_line, int pass);
// Reports "Unknown label" for a name used but never defined, once pass 2 is done.
void check_unresolved_names(CompileState& state);

}  // namespace zq1c
