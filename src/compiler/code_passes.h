// The two code passes: statements, labels, DEF, assignments, conditions and commands.
#pragma once

#include "compiler/code_pass.h"

namespace zq1c {

// Readies the code passes' working data: an empty code buffer with room for
// kCodeBufferSize bytes (no memory for it is "Out of memory" for `start_line`) and no
// variables yet.
void start_code_passes(CodePass& state, const ListLine& start_line);
// Compiles the lines from START: on once. Pass 1 learns the address of every label,
// variable and array; pass 2 writes the same code again with all of them known.
// Errors end the run.
void run_code_pass(CodePass& state, const ListLine& start_line, int pass);
// Once pass 2 is done: reports "Unknown label" for a name used but never defined, else
// hands on the code and the symbols.
CompiledCode finish_code_passes(CodePass& state);
// Hands on the code the passes have written so far, also where an error stopped them.
CompiledCode take_code(CodePass& state);

}  // namespace zq1c
