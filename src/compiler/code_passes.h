// The two code passes: statements, labels, DEF, assignments, conditions and commands.
#pragma once

#include "driver/compile_state.h"

namespace zq1c {

// Runs pass 1 and pass 2 from the line START: on, then checks that no name stayed
// Unresolved. state.code must hold kCodeBufferSize bytes. Errors end the run.
void run_code_passes(CompileState& state, TextNode* start_line);

}  // namespace zq1c
