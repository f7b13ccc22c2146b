// Where the first error of a compile lies in the source as written, and the hint for the
// trap behind it: worked out once the compile has stopped, from what the error noted and
// the source files as the compile read them (Environment::open_input_again).
#pragma once

#include "driver/compile_state.h"
#include "zq1c.h"

namespace zq1c {

// Fills error.place and error.hint for the error the state recorded.
// `symbols` are the names the compile knew when it stopped.
void place_error(CompileState& state, const PreprocessedProgram& program, const SymbolTable& symbols,
                 CompileError& error);

}  // namespace zq1c
